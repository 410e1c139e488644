#pragma once
// A 64-bit integer key stored as decimal text; unparsable or overflowing text reads 0, not the default.

#include <cstdint>

#include "framework/prefs/CfgKey.h"

namespace Pebblekit {

class LongCfgKey final : public CfgKey<std::int64_t> {
 public:
  LongCfgKey(std::string key, std::int64_t defaultVal);

 protected:
  void SaveVal(std::string_view key, const std::int64_t& val) override;
  std::int64_t LoadVal(std::string_view key, const std::int64_t& defaultVal) override;
};

}  // namespace Pebblekit
