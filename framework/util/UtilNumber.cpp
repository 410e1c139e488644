// Number text and number parsing of Util.

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "framework/util/NumberCast.h"
#include "framework/util/Util.h"

namespace {

constexpr std::size_t kUnitCount = 161;

std::array<std::string, kUnitCount> MakeUnits(std::array<const char*, 4> named) {
  std::array<std::string, kUnitCount> units;
  for (std::size_t i = 0; i < named.size(); ++i) units[i + 1] = named[i];
  std::size_t next = 5;
  for (const char first : {'a', 'b', 'c', 'd', 'f', 'g'}) {
    for (char second = 'a'; second <= 'z'; ++second) units[next++] = std::string{first, second};
  }
  return units;
}

// The value as its 15-significant-digit text shows it.
double AsShown(double value) {
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
  double shown = value;
  std::from_chars(buffer, written.ptr, shown);
  return shown;
}

// Floor of a scaled amount. Scaling leaves representation error (2300 / 1000 x 100 is 229.99999999999997),
// which must not drop a digit the amount has, so the amount is floored as its 15-digit text shows it.
double FloorScaled(double scaled) { return std::floor(AsShown(scaled)); }

std::optional<double> ParseNumber(std::string_view text) { return engine::Culture::ParseDoubleGrouped(text); }

}  // namespace

std::span<const std::string> Util::suffixes() {
  static const std::array<std::string, 6> table{" B", " KB", " MB", " GB", " TB", " PB"};
  return table;
}

std::span<const std::string> Util::symbols() {
  static const auto table = MakeUnits({"K", "M", "B", "T"});
  return table;
}

std::span<const std::string> Util::lowSymbols() {
  static const auto table = MakeUnits({"k", "m", "b", "t"});
  return table;
}

std::string Util::ShortStr(double num, bool showDecimal, bool isFloor) {
  if (std::isinf(num)) return "inf";
  // Not a number has no size, so no unit: it shows as itself, as below 1000.
  if (num < 1000 || std::isnan(num)) {
    if (!showDecimal) return engine::Culture::FormatDouble(isFloor ? std::floor(num) : std::nearbyint(num));
    const double cents = num * 100;
    // Only values far beyond any decimals overflow here; they are whole already.
    if (!std::isfinite(cents)) return engine::Culture::FormatDouble(num);
    return engine::Culture::FormatDouble((isFloor ? FloorScaled(cents) : std::nearbyint(cents)) / 100);
  }
  const int e = static_cast<int>(std::log10(num));
  const int k = e / 3;
  const double scaled = num / std::pow(10.0, 3 * k);
  const double digits = std::pow(10.0, 2 - e % 3);
  const double m = scaled * digits;
  return engine::Culture::FormatDouble((isFloor ? FloorScaled(m) : std::nearbyint(m)) / digits) + symbols()[k];
}

std::string Util::ShortStr(float num, bool showDecimal, bool isFloor) {
  return ShortStr(static_cast<double>(num), showDecimal, isFloor);
}

std::string Util::ShortStr(int num, bool isFloor) { return ShortStr(static_cast<double>(num), false, isFloor); }

std::string Util::PercentStr(double num) { return engine::Culture::FormatDouble(std::nearbyint(num * 100)) + "%"; }

std::string Util::PercentStr(float num) { return PercentStr(static_cast<double>(num)); }

double Util::Retain(double d, int n) {
  if (d == 0) return 0;
  const double a = std::fabs(d);
  const std::int64_t k =
      (d > 1 || d < -1) ? -std::int64_t{SaturatingToInt(std::log10(a))} - 1 : SaturatingToInt(std::log10(1 / a));
  const std::int64_t decimals = n + k;
  if (decimals >= 0) {
    // From 1e16 on a double has no decimals left to round.
    if (a >= 1e16) return d;
    const double scale = std::pow(10.0, static_cast<double>(decimals));
    const double scaled = d * scale;
    return std::isfinite(scaled) ? std::nearbyint(scaled) / scale : d;
  }
  const double scale = std::pow(10.0, static_cast<double>(-decimals));
  // Truncated as a double, so that no digit count overflows an integer.
  return std::isfinite(scale) ? std::trunc(d / scale) * scale : 0;
}

std::string Util::BytesToReadableValue(std::int64_t number) {
  const auto bytes = static_cast<double>(number);
  for (std::size_t i = 0; i < suffixes().size(); ++i) {
    if (bytes / std::pow(1024.0, static_cast<double>(i + 1)) < 1) {
      return engine::Culture::FormatValue(bytes / std::pow(1024.0, static_cast<double>(i)), "N2") + suffixes()[i];
    }
  }
  return engine::Culture::FormatInt(number);
}

double Util::Str2Double(std::string_view numStr) {
  if (const auto plain = ParseNumber(numStr)) return *plain;
  std::string lower(numStr);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  const auto units = lowSymbols();
  for (std::size_t i = 0; i < units.size(); ++i) {
    const std::size_t at = lower.find(units[i]);
    if (at == std::string::npos || at + units[i].size() != lower.size()) continue;
    const auto value = ParseNumber(std::string_view(lower).substr(0, at));
    if (!value) continue;
    // 0 x 1000^160 would be 0 x infinity: a zero amount stays zero whatever its unit.
    if (*value == 0) return *value;
    return *value * std::pow(1000.0, static_cast<double>(i));
  }
  return 0;
}

std::int32_t Util::Str2Int(std::string_view numStr) { return SaturatingToInt(Str2Double(numStr)); }

float Util::Str2Float(std::string_view numStr) { return NarrowToFloat(Str2Double(numStr)); }

bool Util::TryDoubleParse(std::string_view str, double& value) {
  if (const auto parsed = ParseNumber(str)) {
    value = *parsed;
    return true;
  }
  value = 0;
  engine::Log::Error(std::string(str) + " Error:FormatException: The input string '" + std::string(str) +
                     "' was not in a correct format.");
  return false;
}
