#pragma once
// An int key stored as the store's native int.

#include <cstdint>

#include "framework/prefs/CfgKey.h"

namespace Pebblekit {

class IntCfgKey final : public CfgKey<std::int32_t> {
 public:
  IntCfgKey(std::string key, std::int32_t defaultVal);

 protected:
  void SaveVal(std::string_view key, const std::int32_t& val) override;
  std::int32_t LoadVal(std::string_view key, const std::int32_t& defaultVal) override;
};

}  // namespace Pebblekit
