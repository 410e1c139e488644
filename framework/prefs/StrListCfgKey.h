#pragma once
// A list of texts stored joined with ",,"; empty items are dropped on reading, so an item that begins or
// ends with "," does not read back as written.

#include <vector>

#include "framework/prefs/CfgKey.h"

namespace Pebblekit {

class StrListCfgKey final : public CfgKey<std::vector<std::string>> {
 public:
  StrListCfgKey(std::string key, std::vector<std::string> defaultVal);

 protected:
  void SaveVal(std::string_view key, const std::vector<std::string>& val) override;
  std::vector<std::string> LoadVal(std::string_view key, const std::vector<std::string>& defaultVal) override;
};

}  // namespace Pebblekit
