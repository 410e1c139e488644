#pragma once
// A 64-bit float key stored in the general 15-digit text form; unparsable text reads 0, not the default.

#include "framework/prefs/CfgKey.h"

namespace Pebblekit {

class DoubleCfgKey final : public CfgKey<double> {
 public:
  DoubleCfgKey(std::string key, double defaultVal);

 protected:
  void SaveVal(std::string_view key, const double& val) override;
  double LoadVal(std::string_view key, const double& defaultVal) override;
};

}  // namespace Pebblekit
