#pragma once
// An enumeration key stored as the member's name (a value that is no member as its number), read ignoring
// case; text that names no member reads the zero value, not the default.

#include "engine/core/EnumTable.h"
#include "engine/prefs/PrefStore.h"
#include "framework/prefs/CfgKey.h"

namespace Pebblekit {

template <typename E>
class EnumCfgKey final : public CfgKey<E> {
 public:
  EnumCfgKey(std::string key, E defaultVal) : CfgKey<E>(std::move(key), defaultVal) { this->Load(); }

 protected:
  void SaveVal(std::string_view key, const E& val) override {
    engine::PrefStore::Current().SetString(key, engine::EnumName(val));
  }
  E LoadVal(std::string_view key, const E& defaultVal) override {
    const std::string text = engine::PrefStore::Current().GetString(key, engine::EnumName(defaultVal));
    return engine::ParseEnum<E>(text, true).value_or(E{});
  }
};

}  // namespace Pebblekit
