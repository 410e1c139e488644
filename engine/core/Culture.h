#pragma once
// Number and date text in the game's fixed "en-US" forms, independent of the machine's locale.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/WallClock.h"

namespace engine {

class Culture {
 public:
  // General form of a 64-bit float: at most 15 significant digits, trailing zeros dropped, plain when the
  // rounded magnitude is in [1e-4, 1e15), else mantissa "E" sign and at least two exponent digits
  // (1.5E+20, 5E-05); -0 is "0".
  static std::string FormatDouble(double value);
  // The same with at most 7 significant digits, for 32-bit floats.
  static std::string FormatFloat(float value);
  static std::string FormatInt(std::int64_t value);
  // "True" / "False".
  static std::string_view FormatBool(bool value);
  // Decimal integer zero-padded to at least `digits` digits ("0007", "-0007").
  static std::string FormatPadded(std::int64_t value, int digits);
  // "yyyy_MM_dd".
  static std::string FormatDateUnderscore(const DateTime& date);

  // Tolerant parsing: surrounding blanks and a leading sign allowed; overflow or any other text fails.
  static std::optional<std::int32_t> ParseInt(std::string_view text);
  static std::optional<std::int64_t> ParseLong(std::string_view text);
  // Decimal or scientific ("1.5E+20", ".5", "5.") with blanks and a sign allowed.
  static std::optional<double> ParseDouble(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);
  // "True" or "False", ignoring case and surrounding blanks.
  static std::optional<bool> ParseBool(std::string_view text);

  // Positional formatting: "{0}" takes args[0]; "{{" and "}}" are literal braces; a stray or unknown
  // placeholder is copied as it stands rather than failing.
  static std::string Format(std::string_view pattern, std::span<const std::string> args);
  template <typename... T>
  static std::string Format(std::string_view pattern, const T&... args) {
    const std::string texts[] = {std::string(ToText(args))...};
    return Format(pattern, std::span<const std::string>(texts, sizeof...(T)));
  }

 private:
  static std::string ToText(const std::string& s) { return s; }
  static std::string ToText(std::string_view s) { return std::string(s); }
  static std::string ToText(const char* s) { return s; }
  static std::string ToText(double v) { return FormatDouble(v); }
  static std::string ToText(float v) { return FormatFloat(v); }
  static std::string ToText(bool v) { return std::string(FormatBool(v)); }
  template <typename I>
    requires std::is_integral_v<I>
  static std::string ToText(I v) {
    return FormatInt(static_cast<std::int64_t>(v));
  }
};

}  // namespace engine
