/*
 * Writes and reads numbers, booleans and dates in one fixed form, with a point for decimals and a
 * comma for groups whatever the system's locale, and fills numbered placeholders in patterns.
 * Reals, and integers under a specifier that rounds, go through a Decimal, which is rounded and
 * then written plainly or with an exponent. Format passes each valid placeholder to FormatValue,
 * which picks a standard letter, a custom picture of digits or the default text. Parsing trims
 * blanks and takes the sign itself, then leaves the digits to from_chars; text that does not fit
 * gives no value.
 */
#include "engine/core/Culture.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// A decimal value 0.d1d2d3... x 10^point; no leading or trailing zero digits, no digits for zero.
struct Decimal {
  bool negative = false;
  std::array<char, 24> digits{};
  int count = 0;
  // 123.45 has digits 12345 and point 3; 0.05 has digit 5 and point -1.
  int point = 0;

  // Positions outside the digits read as zero, which lets AppendPlain pad on both sides without
  // checks.
  char At(int i) const { return i >= 0 && i < count ? digits[static_cast<std::size_t>(i)] : '0'; }

  void StripTrailingZeros() {
    while (count > 0 && digits[static_cast<std::size_t>(count - 1)] == '0') --count;
  }

  // Keeps `keep` leading digits, rounding half away from zero.
  void RoundTo(int keep) {
    if (keep >= count) return;
    // A negative keep is too far left for the first digit to round up: 0.05 to no decimals has
    // keep -1 and becomes zero, while 0.6 has keep 0 and becomes 1.
    const bool up = keep >= 0 && digits[static_cast<std::size_t>(keep)] >= '5';
    count = keep < 0 ? 0 : keep;
    if (up) {
      // The carry passes over nines, which turn into zeros and so are dropped: 1295 kept to 3
      // digits becomes 13 with point 4, which is 1300.
      int i = count - 1;
      while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') --i;
      if (i < 0) {
        // Nothing but nines was kept: 999 to 2 digits becomes a single 1 with the point moved from
        // 3 to 4, which is 1000.
        digits[0] = '1';
        count = 1;
        ++point;
      } else {
        ++digits[static_cast<std::size_t>(i)];
        count = i + 1;
      }
    }
    StripTrailingZeros();
  }
};

// The value rounded to `significant` digits from its exact binary value (ties to even).
template <typename F>
Decimal FromReal(F value, int significant) {
  Decimal d;
  d.negative = std::signbit(value);
  if (value == 0) return d;
  char buf[48];
  const auto res =
      std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, significant - 1);
  // "d.ddde+XX", or "de+XX" for one digit.
  d.digits[0] = buf[0];
  if (significant > 1) std::copy_n(buf + 2, significant - 1, d.digits.data() + 1);
  d.count = significant;
  // The exponent's sign follows the digits, the point and the e; with one digit there is no point,
  // so it stands at index 2.
  const char* p = buf + (significant > 1 ? significant + 2 : 2);
  const bool negativeExponent = *p == '-';
  int exponent = 0;
  for (++p; p < res.ptr; ++p) exponent = exponent * 10 + (*p - '0');
  if (negativeExponent) exponent = -exponent;
  // The scientific form has one digit before the point and Decimal has none: 1.2345e+02 gives
  // point 3.
  d.point = exponent + 1;
  d.StripTrailingZeros();
  return d;
}

Decimal FromInteger(bool negative, std::uint64_t magnitude) {
  Decimal d;
  d.negative = negative;
  if (magnitude == 0) return d;
  const auto res = std::to_chars(d.digits.data(), d.digits.data() + d.digits.size(), magnitude);
  d.count = static_cast<int>(res.ptr - d.digits.data());
  // Set before the zeros are stripped, as the point counts them: 1200 becomes digits 12 with point
  // 4.
  d.point = d.count;
  d.StripTrailingZeros();
  return d;
}

void AppendDigits(std::string& out, std::uint64_t value, int minDigits) {
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  const int len = static_cast<int>(res.ptr - buf);
  if (minDigits > len) out.append(static_cast<std::size_t>(minDigits - len), '0');
  out.append(buf, res.ptr);
}

// Callers round first, so -0.001 at two decimals reads 0.00 without a minus.
void AppendSign(std::string& out, const Decimal& d) {
  if (d.negative && d.count > 0) out += '-';
}

// Plain digits: at least `minInt` integer digits, `minFrac` to `maxFrac` fraction digits.
void AppendPlain(std::string& out, const Decimal& d, int minInt, int minFrac, int maxFrac, bool grouped) {
  const int intDigits = std::max(d.point, minInt);
  for (int i = 0; i < intDigits; ++i) {
    // Starts below zero when minInt asks for more digits than there are: 12 with minInt 4 begins
    // at -2 and writes 0012.
    const int pos = d.point - intDigits + i;
    // A comma goes where the digits left are a multiple of three, so 1234567 gets one before the 2
    // and one before the 5.
    if (grouped && i > 0 && (intDigits - i) % 3 == 0) out += ',';
    out += d.At(pos);
  }
  const int fracDigits = std::clamp(d.count - d.point, minFrac, maxFrac);
  if (fracDigits > 0) {
    out += '.';
    // A negative point gives the zeros after the decimal point: 0.05 reads positions -1 and 0.
    for (int i = 0; i < fracDigits; ++i) out += d.At(d.point + i);
  }
}

// The general form: plain while the exponent is in [-5, threshold), else d.dddE+XX. At most 20 digits and
// 4 leading zeros fit; returns the end of the text.
char* WriteGeneral(char* buf, std::size_t size, const Decimal& d, int threshold, char e) {
  char* p = buf;
  if (d.count == 0) {
    *p++ = '0';
    return p;
  }
  const int exponent = d.point - 1;
  // 0.0001 has exponent -4 and stays plain, while 0.00001 becomes 1E-05; at threshold 15, the
  // power 1E+15 is the first large one to get an exponent.
  const bool plain = exponent >= -4 && exponent < threshold;
  if (d.negative) *p++ = '-';
  if (plain) {
    if (d.point <= 0) {
      *p++ = '0';
      *p++ = '.';
      for (int i = d.point; i < 0; ++i) *p++ = '0';
      p = std::copy_n(d.digits.data(), d.count, p);
    } else if (d.point >= d.count) {
      p = std::copy_n(d.digits.data(), d.count, p);
      p = std::fill_n(p, d.point - d.count, '0');
    } else {
      p = std::copy_n(d.digits.data(), d.point, p);
      *p++ = '.';
      p = std::copy_n(d.digits.data() + d.point, d.count - d.point, p);
    }
    return p;
  }
  *p++ = d.digits[0];
  if (d.count > 1) {
    *p++ = '.';
    p = std::copy_n(d.digits.data() + 1, d.count - 1, p);
  }
  *p++ = e;
  *p++ = exponent < 0 ? '-' : '+';
  const int magnitude = std::abs(exponent);
  if (magnitude < 10) *p++ = '0';
  return std::to_chars(p, buf + size, magnitude).ptr;
}

std::string General(const Decimal& d, int threshold, char e) {
  char buf[64];
  return std::string(buf, WriteGeneral(buf, sizeof buf, d, threshold, e));
}

// The view returned points into out, or at a literal for NaN and the infinities, so callers must
// use the view and not read out itself.
template <typename F>
std::string_view WriteReal(std::span<char> out, F value, int significant) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // With the digit count as the threshold too, the plain form shows no more integer digits than
  // are significant: the float 12345678 reads 1.234568E+07.
  const char* end = WriteGeneral(out.data(), out.size(), FromReal(value, significant), significant, 'E');
  return std::string_view(out.data(), static_cast<std::size_t>(end - out.data()));
}

template <typename F>
std::string FormatReal(F value, int significant) {
  char buf[64];
  return std::string(WriteReal(buf, value, significant));
}

std::string DefaultText(const FormatArg& arg) {
  switch (arg.kind()) {
    case FormatArg::Kind::kText:
      return std::string(arg.text());
    case FormatArg::Kind::kBool:
      return std::string(Culture::FormatBool(arg.magnitude() != 0));
    case FormatArg::Kind::kInteger: {
      std::string out;
      if (arg.negative()) out += '-';
      AppendDigits(out, arg.magnitude(), 1);
      return out;
    }
    case FormatArg::Kind::kDouble:
      return Culture::FormatDouble(arg.real());
    case FormatArg::Kind::kFloat:
      // Narrowed to get seven digits; written as a double, 0.1f would read 0.100000001490116.
      return Culture::FormatFloat(static_cast<float>(arg.real()));
  }
  return {};
}

// Standard specifier: a letter and an optional precision of up to two digits; -1 when absent.
bool ReadStandard(std::string_view spec, char& letter, int& precision) {
  if (spec.empty() || spec.size() > 3 || !((spec[0] >= 'A' && spec[0] <= 'Z') || (spec[0] >= 'a' && spec[0] <= 'z')))
    return false;
  precision = -1;
  for (std::size_t i = 1; i < spec.size(); ++i) {
    if (!IsDigit(spec[i])) return false;
    // -1 stands for no digit yet, so F0 gives 0 and F12 gives 12, while a bare F keeps -1.
    precision = (precision < 0 ? 0 : precision * 10) + (spec[i] - '0');
  }
  letter = spec[0];
  return true;
}

// Splits the picture into leading text, digit marks and trailing text, then derives the digit
// limits from the marks. The Decimal is the function's own copy, so shifting and rounding it do
// not reach the caller. A picture it cannot read gives the default text.
std::string FormatCustom(const FormatArg& arg, Decimal d, std::string_view spec) {
  const auto first = spec.find_first_of("0#.,");
  const auto last = spec.find_last_of("0#.,");
  if (first == std::string_view::npos) return DefaultText(arg);
  const std::string_view prefix = spec.substr(0, first);
  const std::string_view body = spec.substr(first, last - first + 1);
  const std::string_view suffix = spec.substr(last + 1);
  if (body.find_first_not_of("0#.,") != std::string_view::npos || body.find('.') != body.rfind('.'))
    return DefaultText(arg);
  const auto dot = body.find('.');
  const std::string_view intPart = body.substr(0, dot);
  const std::string_view fracPart = dot == std::string_view::npos ? std::string_view() : body.substr(dot + 1);
  if (fracPart.find(',') != std::string_view::npos) return DefaultText(arg);

  const auto firstZero = intPart.find('0');
  // Digit marks from the first 0 on are required, commas aside: #,##0 needs 1 integer digit and
  // 0,000 needs 4.
  const int minInt = firstZero == std::string_view::npos
                         ? 0
                         : static_cast<int>(intPart.size() - firstZero) -
                               static_cast<int>(std::count(intPart.begin() + static_cast<std::ptrdiff_t>(firstZero),
                                                           intPart.end(), ','));
  const auto lastZero = fracPart.rfind('0');
  // Required decimals run up to the last 0, so .0# writes one or two.
  const int minFrac = lastZero == std::string_view::npos ? 0 : static_cast<int>(lastZero) + 1;
  const int maxFrac = static_cast<int>(fracPart.size());
  // The last comma groups when digit marks stand on both sides of it, so 0,0 groups and a comma at
  // the end does not.
  const bool grouped = intPart.find(',') != std::string_view::npos &&
                       intPart.find_first_of("0#") < intPart.rfind(',') &&
                       intPart.rfind(',') < intPart.find_last_of("0#");
  // A zero has no digits to move; shifting its point would pad it to "00%".
  if (d.count > 0 && (prefix.find('%') != std::string_view::npos || suffix.find('%') != std::string_view::npos))
    d.point += 2;
  // Digits before the point plus the decimals wanted: 0.256 under 0% has point 2 after the shift,
  // keeps 2 digits and reads 26%.
  d.RoundTo(d.point + maxFrac);

  std::string out;
  AppendSign(out, d);
  out += prefix;
  AppendPlain(out, d, minInt, minFrac, maxFrac, grouped);
  out += suffix;
  return out;
}

}  // namespace

std::string Culture::FormatDouble(double value) { return FormatReal(value, 15); }

std::string_view Culture::FormatDoubleIn(NumberText& buffer, double value) { return WriteReal(buffer, value, 15); }

std::string Culture::FormatFloat(float value) { return FormatReal(value, 7); }

std::string Culture::FormatInt(std::int64_t value) {
  char buf[24];
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

std::string_view Culture::FormatBool(bool value) { return value ? "True" : "False"; }

std::string Culture::FormatPadded(std::int64_t value, int digits) {
  std::string out;
  if (value < 0) out += '-';
  // Negated as unsigned, since the lowest 64-bit value has no positive counterpart. The sign does
  // not count towards the digits: -5 at 3 reads -005.
  AppendDigits(out, value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value), digits);
  return out;
}

std::string Culture::FormatDateUnderscore(const DateTime& date) {
  std::string out;
  out.reserve(10);
  // Raised to zero before the cast, which would turn a negative year into a huge number.
  AppendDigits(out, static_cast<std::uint64_t>(std::max(date.year, 0)), 4);
  out += '_';
  AppendDigits(out, static_cast<std::uint64_t>(std::max(date.month, 0)), 2);
  out += '_';
  AppendDigits(out, static_cast<std::uint64_t>(std::max(date.day, 0)), 2);
  return out;
}

std::string Culture::FormatValue(const FormatArg& value, std::string_view specifier) {
  const auto kind = value.kind();
  if (specifier.empty() || kind == FormatArg::Kind::kText || kind == FormatArg::Kind::kBool) return DefaultText(value);
  const bool integer = kind == FormatArg::Kind::kInteger;
  const bool isFloat = kind == FormatArg::Kind::kFloat;
  // Infinity and NaN have no digits for FromReal to read, so they leave before it.
  if (!integer && !std::isfinite(value.real())) return DefaultText(value);
  const int significant = isFloat ? 7 : 15;
  Decimal d = integer ? FromInteger(value.negative(), value.magnitude()) : FromReal(value.real(), significant);

  char letter = 0;
  int precision = -1;
  if (!ReadStandard(specifier, letter, precision)) return FormatCustom(value, d, specifier);
  std::string out;
  switch (Lower(letter)) {
    case 'd': {
      if (!integer) return DefaultText(value);
      if (value.negative()) out += '-';
      // An absent precision is -1 here and pads nothing; D4 turns -42 into -0042.
      AppendDigits(out, value.magnitude(), precision);
      return out;
    }
    case 'f':
    case 'n':
    case 'p': {
      const int decimals = precision < 0 ? 2 : precision;
      // Percent moves the point before the rounding, so 0.1234 under P1 keeps 3 digits and reads
      // 12.3%.
      if (Lower(letter) == 'p' && d.count > 0) d.point += 2;
      d.RoundTo(d.point + decimals);
      AppendSign(out, d);
      // N and P group by thousands and F does not: 1234.5 reads 1,234.50 under N and 1234.50 under
      // F.
      AppendPlain(out, d, 1, decimals, decimals, Lower(letter) != 'f');
      if (Lower(letter) == 'p') out += '%';
      return out;
    }
    case 'g': {
      const int digits = precision <= 0 ? significant : std::min(precision, integer ? 20 : significant);
      // The real 1234.5 under G3 keeps 123, and as its exponent 3 reaches the threshold 3 it reads
      // 1.23E+03.
      d.RoundTo(digits);
      return General(d, integer && precision <= 0 ? std::numeric_limits<int>::max() : digits,
                     letter == 'g' ? 'e' : 'E');
    }
    default:
      return DefaultText(value);
  }
}

namespace {

// Removes a leading "+" or "-"; true for "-".
bool TakeSign(std::string_view& text) {
  // At most one sign is taken; a second one stays in the text and fails the caller's check of the
  // first character.
  if (text.empty() || (text[0] != '+' && text[0] != '-')) return false;
  const bool negative = text[0] == '-';
  text.remove_prefix(1);
  return negative;
}

template <typename I>
std::optional<I> ParseInteger(std::string_view text) {
  text = Trim(text);
  const bool negative = TakeSign(text);
  if (text.empty()) return std::nullopt;
  for (const char c : text) {
    if (!IsDigit(c)) return std::nullopt;
  }
  std::uint64_t magnitude = 0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (res.ec != std::errc()) return std::nullopt;
  const auto max = static_cast<std::uint64_t>(std::numeric_limits<I>::max());
  // The negative range reaches one further: as a 32-bit value -2147483648 passes and 2147483648 is
  // refused.
  if (magnitude > max + (negative ? 1 : 0)) return std::nullopt;
  return negative ? static_cast<I>(0 - magnitude) : static_cast<I>(magnitude);
}

// Decimal exponent of the leading digit of a validated number text, to tell overflow from underflow.
int LeadingExponent(std::string_view text) {
  int exponent = 0;
  const auto e = text.find_first_of("eE");
  if (e != std::string_view::npos) {
    std::string_view exp = text.substr(e + 1);
    if (!exp.empty() && exp[0] == '+') exp.remove_prefix(1);
    // An exponent too long for int is set to half the range, which leaves room to add the
    // mantissa's own.
    if (std::from_chars(exp.data(), exp.data() + exp.size(), exponent).ec == std::errc::result_out_of_range)
      exponent = exp[0] == '-' ? std::numeric_limits<int>::min() / 2 : std::numeric_limits<int>::max() / 2;
    text = text.substr(0, e);
  }
  const auto dot = std::min(text.find('.'), text.size());
  const auto nonZero = text.find_first_not_of("0.");
  if (nonZero == std::string_view::npos) return std::numeric_limits<int>::min() / 2;
  // The power of ten of the first non-zero digit: 123.4 gives 2 and 0.05 gives -2.
  const long lead = nonZero < dot ? static_cast<long>(dot - nonZero) - 1 : -static_cast<long>(nonZero - dot);
  return static_cast<int>(std::clamp(lead + exponent, static_cast<long>(std::numeric_limits<int>::min() / 2),
                                     static_cast<long>(std::numeric_limits<int>::max() / 2)));
}

template <typename F>
std::optional<F> ParseReal(std::string_view text, bool grouped, bool clamped = false) {
  text = Trim(text);
  const bool negative = TakeSign(text);
  if (text.empty()) return std::nullopt;
  if (EqualsIgnoreCase(text, "Infinity")) {
    return negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
  }
  if (EqualsIgnoreCase(text, "NaN")) return std::numeric_limits<F>::quiet_NaN();
  // from_chars would itself take a second minus and short spellings such as inf; this refuses
  // them.
  if (!IsDigit(text[0]) && text[0] != '.') return std::nullopt;
  std::string ungrouped;
  if (grouped && text.find(',') != std::string_view::npos) {
    const auto end = std::min(text.find_first_of(".eE"), text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
      // Commas may stand anywhere in the integer part except first; the group size is not checked,
      // so 1,2,3 reads as 123.
      if (text[i] == ',' && (i >= end || i == 0)) return std::nullopt;
      if (text[i] != ',') ungrouped += text[i];
    }
    text = ungrouped;
  }
  F value{};
  const auto res = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (res.ptr != text.data() + text.size()) return std::nullopt;
  // Too large and too small share one error code. 1e400 has leading exponent 400 and gives no
  // value, or the largest one when clamped; 1e-400 becomes 0.
  if (res.ec == std::errc::result_out_of_range) {
    if (LeadingExponent(text) > 0) {
      if (!clamped) return std::nullopt;
      value = std::numeric_limits<F>::max();
    } else {
      value = 0;
    }
  } else if (res.ec != std::errc()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

}  // namespace

std::optional<std::int32_t> Culture::ParseInt(std::string_view text) { return ParseInteger<std::int32_t>(text); }

std::optional<std::int64_t> Culture::ParseLong(std::string_view text) { return ParseInteger<std::int64_t>(text); }

std::optional<double> Culture::ParseDouble(std::string_view text) { return ParseReal<double>(text, false); }

std::optional<double> Culture::ParseDoubleClamped(std::string_view text) {
  return ParseReal<double>(text, false, true);
}

std::optional<float> Culture::ParseFloat(std::string_view text) { return ParseReal<float>(text, false); }

std::optional<double> Culture::ParseDoubleGrouped(std::string_view text) { return ParseReal<double>(text, true); }

std::optional<bool> Culture::ParseBool(std::string_view text) {
  text = Trim(text);
  if (EqualsIgnoreCase(text, "True")) return true;
  if (EqualsIgnoreCase(text, "False")) return false;
  return std::nullopt;
}

namespace {

// Widest padding a placeholder may ask for.
constexpr int kMaxWidth = 1000000;

template <typename I>
bool ReadWhole(std::string_view text, I& value) {
  const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
  return res.ec == std::errc() && res.ptr == text.data() + text.size();
}

}  // namespace

std::string Culture::Format(std::string_view pattern, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(pattern.size() + 16 * args.size());
  FormatInto(out, pattern, args);
  return out;
}

void Culture::FormatInto(std::string& out, std::string_view pattern, std::span<const FormatArg> args) {
  // Emptied before the pattern is read, so the pattern must not be a view of out.
  out.clear();
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    // A doubled brace writes one; a lone closing brace falls through and is copied as it is.
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out += c;
      i += 2;
      continue;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    const auto close = pattern.find('}', i + 1);
    if (close == std::string_view::npos) {
      out.append(pattern.substr(i));
      break;
    }
    const std::string_view whole = pattern.substr(i, close - i + 1);
    std::string_view inner = pattern.substr(i + 1, close - i - 1);
    i = close + 1;

    std::string_view spec;
    // The colon is looked for before the comma, so commas in a picture are not taken for a width:
    // {0,8:#,##0} has width 8 and picture #,##0.
    if (const auto colon = inner.find(':'); colon != std::string_view::npos) {
      spec = inner.substr(colon + 1);
      inner = inner.substr(0, colon);
    }
    std::string_view align;
    if (const auto comma = inner.find(','); comma != std::string_view::npos) {
      align = Trim(inner.substr(comma + 1));
      inner = inner.substr(0, comma);
    }
    inner = Trim(inner);
    std::size_t index = 0;
    int width = 0;
    const bool indexOk = !inner.empty() && IsDigit(inner[0]) && ReadWhole(inner, index);
    const bool alignOk = align.empty() || ((align[0] == '-' || IsDigit(align[0])) && ReadWhole(align, width) &&
                                           width >= -kMaxWidth && width <= kMaxWidth);
    // A placeholder that cannot be filled stays in the output as written.
    if (!indexOk || !alignOk || index >= args.size()) {
      out.append(whole);
      continue;
    }
    const std::string text = FormatValue(args[index], spec);
    const auto pad = static_cast<std::size_t>(std::abs(width)) > text.size()
                         ? static_cast<std::size_t>(std::abs(width)) - text.size()
                         : 0;
    // 42 at width 5 gets three spaces before it, and at -5 three after.
    if (width > 0) out.append(pad, ' ');
    out += text;
    if (width < 0) out.append(pad, ' ');
  }
}

}  // namespace engine
