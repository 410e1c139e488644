#pragma once
// A 32-bit float key stored as the store's native float.

#include "framework/prefs/CfgKey.h"

namespace Pebblekit {

class FloatCfgKey final : public CfgKey<float> {
 public:
  FloatCfgKey(std::string key, float defaultVal);

 protected:
  void SaveVal(std::string_view key, const float& val) override;
  float LoadVal(std::string_view key, const float& defaultVal) override;
};

}  // namespace Pebblekit
