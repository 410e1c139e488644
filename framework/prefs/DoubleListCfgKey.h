#pragma once
// A list of doubles stored in the general 15-digit form joined with ","; unparsable items are skipped on
// reading and absent or blank text reads the default list.

#include <vector>

#include "framework/prefs/CfgKey.h"

namespace Pebblekit {

class DoubleListCfgKey final : public CfgKey<std::vector<double>> {
 public:
  DoubleListCfgKey(std::string key, std::vector<double> defaultVal);

 protected:
  void SaveVal(std::string_view key, const std::vector<double>& val) override;
  std::vector<double> LoadVal(std::string_view key, const std::vector<double>& defaultVal) override;
};

}  // namespace Pebblekit
