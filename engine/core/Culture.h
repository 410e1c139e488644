#pragma once
// Number and date text in the game's fixed "en-US" forms, independent of the machine's locale.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/WallClock.h"

namespace engine {

// One argument of Culture::Format. A number keeps its value so that a specifier can apply to it. Text is
// held by view: an argument must not outlive the text it was made from (a call's temporaries are fine).
class FormatArg {
 public:
  enum class Kind { kText, kBool, kInteger, kDouble, kFloat };

  FormatArg(std::string_view text) : kind_(Kind::kText), text_(text) {}
  FormatArg(const std::string& text) : kind_(Kind::kText), text_(text) {}
  FormatArg(const char* text) : kind_(Kind::kText), text_(text) {}
  FormatArg(bool value) : kind_(Kind::kBool), negative_(false), magnitude_(value ? 1 : 0) {}
  FormatArg(double value) : kind_(Kind::kDouble), real_(value) {}
  FormatArg(float value) : kind_(Kind::kFloat), real_(value) {}
  template <typename I>
  requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, char>) FormatArg(I value)
      : kind_(Kind::kInteger),
        negative_(value < 0),
        magnitude_(value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value)) {}

  Kind kind() const { return kind_; }
  std::string_view text() const { return text_; }
  bool negative() const { return negative_; }
  // Integers and bools: the absolute value.
  std::uint64_t magnitude() const { return magnitude_; }
  // Doubles and floats (a float widened exactly).
  double real() const { return real_; }

 private:
  Kind kind_;
  std::string_view text_;
  bool negative_ = false;
  std::uint64_t magnitude_ = 0;
  double real_ = 0.0;
};

class Culture {
 public:
  // General form of a 64-bit float: at most 15 significant digits, trailing zeros dropped, plain when the
  // rounded magnitude is in [1e-4, 1e15), else mantissa "E" sign and at least two exponent digits
  // (1.5E+20, 5E-05); -0 is "0"; "NaN", "Infinity", "-Infinity".
  static std::string FormatDouble(double value);
  // Room for any text FormatDoubleIn writes.
  using NumberText = std::array<char, 32>;
  // FormatDouble into the caller's buffer, for values saved often: the text is a view of the buffer.
  static std::string_view FormatDoubleIn(NumberText& buffer, double value);
  // The same for 32-bit floats with at most 7 significant digits, plain in [1e-4, 1e7) (1E+07).
  static std::string FormatFloat(float value);
  static std::string FormatInt(std::int64_t value);
  // "True" / "False".
  static std::string_view FormatBool(bool value);
  // Decimal integer zero-padded to at least `digits` digits ("0007", "-0007").
  static std::string FormatPadded(std::int64_t value, int digits);
  // "yyyy_MM_dd".
  static std::string FormatDateUnderscore(const DateTime& date);
  // The general date and time form: "M/d/yyyy h:mm:ss AM" (1/14/2024 12:00:00 AM), milliseconds dropped.
  static std::string FormatGeneralDateTime(const DateTime& value);
  // Tolerant date parsing, blanks around allowed: "M/d/yyyy" or "yyyy-M-d", optionally followed (after a
  // blank, or "T" for the second form) by "h:mm" or "h:mm:ss" on a 24-hour clock, or on a 12-hour clock
  // followed by AM or PM. None for any other text or a date or time that does not exist.
  static std::optional<DateTime> ParseDateTime(std::string_view text);

  // One value with a format specifier, as "{0:spec}" does. Empty: the value's default text. Standard
  // (letter and optional precision): "D4" integers zero-padded; "F2" fixed; "N2" fixed with ","
  // groups; "P1" percent ("12.5%"); "G7" general with at most that many significant digits. Custom:
  // optional literal prefix and suffix around placeholders "0" (digit or zero), "#" (digit if any),
  // "." and "," (groups), with "%" multiplying by 100 ("0.00", "#,##0", "0%"). Doubles are first
  // rounded to 15 significant digits, floats to 7; the specifier then rounds half away from zero. A
  // result that shows as zero has no minus sign. Text and bools ignore the specifier; a specifier that
  // does not apply gives the default text.
  static std::string FormatValue(const FormatArg& value, std::string_view specifier);

  // Tolerant parsing: surrounding blanks and a leading "+" or "-" allowed; overflow or any other text fails.
  static std::optional<std::int32_t> ParseInt(std::string_view text);
  static std::optional<std::int64_t> ParseLong(std::string_view text);
  // Decimal or scientific ("1.5E+20", ".5", "5.") with blanks and a sign allowed, also "NaN" and
  // "Infinity" ignoring case. A finite text beyond the type's range fails; one below it gives zero.
  static std::optional<double> ParseDouble(std::string_view text);
  // As ParseDouble, but a finite text beyond the range gives the largest double of its sign: the 15-digit
  // form of the largest doubles, "1.79769313486232E+308", lies just past it.
  static std::optional<double> ParseDoubleClamped(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);
  // As ParseDouble, also allowing "," group separators in the integer part ("1,000").
  static std::optional<double> ParseDoubleGrouped(std::string_view text);
  // "True" or "False", ignoring case and surrounding blanks.
  static std::optional<bool> ParseBool(std::string_view text);

  // Positional formatting: "{0}" takes args[0], "{0,6}" / "{0,-6}" pads it to 6 on the left / right,
  // "{0:F2}" applies a specifier (FormatValue); "{{" and "}}" are literal braces; a stray brace or a
  // placeholder that cannot be read or has no argument is copied as it stands rather than failing.
  static std::string Format(std::string_view pattern, std::span<const FormatArg> args);
  template <typename... T>
  static std::string Format(std::string_view pattern, const T&... args) {
    if constexpr (sizeof...(T) == 0) {
      return Format(pattern, std::span<const FormatArg>());
    } else {
      const FormatArg list[] = {FormatArg(args)...};
      return Format(pattern, std::span<const FormatArg>(list));
    }
  }
  // As Format, into out, which it replaces; a buffer kept for reuse allocates nothing once it is big enough.
  static void FormatInto(std::string& out, std::string_view pattern, std::span<const FormatArg> args);
  template <typename... T>
  static void FormatInto(std::string& out, std::string_view pattern, const T&... args) {
    if constexpr (sizeof...(T) == 0) {
      FormatInto(out, pattern, std::span<const FormatArg>());
    } else {
      const FormatArg list[] = {FormatArg(args)...};
      FormatInto(out, pattern, std::span<const FormatArg>(list));
    }
  }
};

}  // namespace engine
