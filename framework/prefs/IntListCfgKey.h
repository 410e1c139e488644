#pragma once
// A list of ints stored as their decimal texts joined with ","; unparsable items are skipped on reading and
// absent or blank text reads the default list.

#include <cstdint>
#include <vector>

#include "framework/prefs/CfgKey.h"

namespace Pebblekit {

class IntListCfgKey final : public CfgKey<std::vector<std::int32_t>> {
 public:
  IntListCfgKey(std::string key, std::vector<std::int32_t> defaultVal);

 protected:
  void SaveVal(std::string_view key, const std::vector<std::int32_t>& val) override;
  std::vector<std::int32_t> LoadVal(std::string_view key, const std::vector<std::int32_t>& defaultVal) override;
};

}  // namespace Pebblekit
