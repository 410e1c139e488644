#pragma once
// A bool key stored as the native int 1 or 0; an absent entry reads the default, any other stored value false.

#include "framework/prefs/CfgKey.h"

namespace Pebblekit {

class BoolCfgKey final : public CfgKey<bool> {
 public:
  BoolCfgKey(std::string key, bool defaultVal);

 protected:
  void SaveVal(std::string_view key, const bool& val) override;
  bool LoadVal(std::string_view key, const bool& defaultVal) override;
};

}  // namespace Pebblekit
