#pragma once
// A text key stored as the text itself.

#include "framework/prefs/CfgKey.h"

namespace Pebblekit {

class StringCfgKey final : public CfgKey<std::string> {
 public:
  StringCfgKey(std::string key, std::string defaultVal);

 protected:
  void SaveVal(std::string_view key, const std::string& val) override;
  std::string LoadVal(std::string_view key, const std::string& defaultVal) override;
};

}  // namespace Pebblekit
