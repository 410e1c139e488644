// The general date-and-time text of Culture.

#include <cctype>
#include <charconv>

#include "engine/core/Culture.h"

namespace engine {
namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month indexes the table directly, so it must already be 1 to 12.
int DaysInMonth(int year, int month) {
  static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Reads an unsigned number of 1 to `maxDigits` digits at the cursor.
std::optional<int> ReadNumber(std::string_view& text, int maxDigits) {
  std::size_t n = 0;
  while (n < text.size() && n < static_cast<std::size_t>(maxDigits) &&
         std::isdigit(static_cast<unsigned char>(text[n]))) {
    ++n;
  }
  // A digit right after the run means the number is too long, so "12345" with a limit of 4 is
  // refused rather than split. On failure the cursor has not moved.
  if (n == 0 || (n < text.size() && std::isdigit(static_cast<unsigned char>(text[n])))) return std::nullopt;
  int value = 0;
  std::from_chars(text.data(), text.data() + n, value);
  text.remove_prefix(n);
  return value;
}

bool Consume(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

bool IEquals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// The separator after the first number picks the form: "/" makes that number the month, "-" makes
// it the year. "1/14/2024" gives month 1, day 14 and leaves iso false. On success the cursor rests
// just past the date, where ParseDateTime looks for a time.
bool ReadDate(std::string_view& text, DateTime& out, bool& iso) {
  const auto first = ReadNumber(text, 4);
  if (!first) return false;
  if (Consume(text, '/')) {
    const auto day = ReadNumber(text, 2);
    if (!day || !Consume(text, '/')) return false;
    const auto year = ReadNumber(text, 4);
    if (!year) return false;
    out.month = *first;
    out.day = *day;
    out.year = *year;
    iso = false;
  } else if (Consume(text, '-')) {
    const auto month = ReadNumber(text, 2);
    if (!month || !Consume(text, '-')) return false;
    const auto day = ReadNumber(text, 2);
    if (!day) return false;
    out.year = *first;
    out.month = *month;
    out.day = *day;
    iso = true;
  } else {
    return false;
  }
  // The month range is tested before DaysInMonth runs, because the short circuit is what keeps the
  // table index valid.
  return out.year >= 1 && out.month >= 1 && out.month <= 12 && out.day >= 1 &&
         out.day <= DaysInMonth(out.year, out.month);
}

bool ReadTime(std::string_view text, DateTime& out) {
  const auto hour = ReadNumber(text, 2);
  if (!hour || !Consume(text, ':')) return false;
  const auto minute = ReadNumber(text, 2);
  if (!minute) return false;
  int second = 0;
  if (Consume(text, ':')) {
    const auto s = ReadNumber(text, 2);
    if (!s) return false;
    second = *s;
  }
  // Whatever follows the last number has to be the designator, with or without a blank before it:
  // "5:30PM" and "5:30 PM" both pass, while other text fails.
  const std::string_view designator = Trim(text);
  int h = *hour;
  if (!designator.empty()) {
    const bool am = IEquals(designator, "AM");
    if (!am && !IEquals(designator, "PM")) return false;
    if (h < 1 || h > 12) return false;
    // The remainder turns 12 into 0 before the half day is added: 12 AM becomes 0, 12 PM becomes
    // 12 and 3 PM becomes 15.
    h = h % 12 + (am ? 0 : 12);
  }
  if (h > 23 || *minute > 59 || second > 59) return false;
  out.hour = h;
  out.minute = *minute;
  out.second = second;
  return true;
}

}  // namespace

std::string Culture::FormatGeneralDateTime(const DateTime& value) {
  // Hours 0 and 12 both show as 12, and 13 shows as 1; the AM or PM suffix comes from the 24-hour
  // value.
  const int hour12 = value.hour % 12 == 0 ? 12 : value.hour % 12;
  return FormatInt(value.month) + "/" + FormatInt(value.day) + "/" + FormatInt(value.year) + " " +
         FormatInt(hour12) + ":" + FormatPadded(value.minute, 2) + ":" + FormatPadded(value.second, 2) +
         (value.hour < 12 ? " AM" : " PM");
}

std::optional<DateTime> Culture::ParseDateTime(std::string_view text) {
  text = Trim(text);
  DateTime result;
  bool iso = false;
  if (!ReadDate(text, result, iso)) return std::nullopt;
  if (text.empty()) return result;
  // The outer blanks are already gone, so a blank here means more text follows. "T" is accepted
  // only after the year-first form, which ReadDate reports through iso.
  if (!(Consume(text, ' ') || (iso && Consume(text, 'T')))) return std::nullopt;
  if (!ReadTime(Trim(text), result)) return std::nullopt;
  return result;
}

}  // namespace engine
