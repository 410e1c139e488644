#pragma once
// Static access to the preference store with the same text forms as the preference keys.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/EnumTable.h"

namespace Pebblekit {

class LocalSave {
 public:
  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue);
  static void SetInt(std::string_view key, std::int32_t value);
  // Under the member's name.
  template <typename E>
    requires std::is_enum_v<E>
  static std::int32_t GetInt(E key, std::int32_t defaultValue) {
    return GetInt(engine::EnumName(key), defaultValue);
  }
  template <typename E>
    requires std::is_enum_v<E>
  static void SetInt(E key, std::int32_t value) {
    SetInt(engine::EnumName(key), value);
  }

  static float GetFloat(std::string_view key, float defaultValue);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  static void SetString(std::string_view key, std::string_view value);

  // The native int, with the default as 1 or 0; true exactly when it is 1.
  static bool GetBool(std::string_view key, bool defaultValue);
  static void SetBool(std::string_view key, bool value);

  // General 15-digit text; an absent entry gives the default, unparsable text gives 0, and text past the
  // largest double (the top of the range, rounded) gives the largest double.
  static double GetDouble(std::string_view key, double defaultValue);
  static void SetDouble(std::string_view key, double value);
  // Decimal integer text; an absent entry gives the default, unparsable or overflowing text gives 0.
  static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
  static void SetLong(std::string_view key, std::int64_t value);

  static bool HasKey(std::string_view key);
  static void DeleteAll();
};

}  // namespace Pebblekit
