/*
 * Turns the text of an enum's declaration list into value and name entries, then looks them up in
 * either direction. The constructor splits the text at commas and numbers the items, and lookups
 * scan the entries in declaration order, so the first match wins when values or names repeat.
 * Declared values and numeric input go through the same literal parser.
 */
#include "engine/core/EnumTable.h"

#include <charconv>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string_view Trim(std::string_view s) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::optional<std::int64_t> ParseLiteral(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text = Trim(text.substr(1));
  }
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // The whole text must be consumed, so "12a" fails. A bare "0x" is too short for the hex branch
  // and fails here as decimal, stopping at the "x".
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return negative ? -value : value;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

EnumTableData::EnumTableData(std::string_view typeName, std::string_view declaration)
    : typeName_(typeName) {
  // Holds the value for the next item without one of its own: "A, B = 5, C" gives 0, 5 and 6.
  std::int64_t next = 0;
  while (!declaration.empty()) {
    const std::size_t comma = declaration.find(',');
    std::string_view item = Trim(declaration.substr(0, comma));
    declaration = comma == std::string_view::npos ? std::string_view{} : declaration.substr(comma + 1);
    if (item.empty()) continue;
    std::string_view name = item;
    const std::size_t eq = item.find('=');
    if (eq != std::string_view::npos) {
      name = Trim(item.substr(0, eq));
      const auto value = ParseLiteral(item.substr(eq + 1));
      if (!value) {
        // The item is still added, with the running value in place of the unreadable one.
        Log::Error("Enum " + typeName_ + ": value of " + std::string(name) + " is not an integer literal");
      } else {
        next = *value;
      }
    }
    entries_.push_back({next, std::string(name)});
    ++next;
  }
}

// The result points into the table and must not outlive it; null means no entry has the value.
const EnumTableData::Entry* EnumTableData::Find(std::int64_t value) const {
  for (const Entry& e : entries_) {
    if (e.value == value) return &e;
  }
  return nullptr;
}

std::optional<std::int64_t> EnumTableData::Parse(std::string_view text, bool ignoreCase) const {
  const std::string_view trimmed = Trim(text);
  // Names are tried before numbers. A number need not belong to an entry: "42" gives 42 even if
  // nothing is declared with it.
  for (const Entry& e : entries_) {
    if (ignoreCase ? EqualsIgnoreCase(e.name, trimmed) : e.name == trimmed) return e.value;
  }
  // Hex is for declarations only; stored text is decimal.
  if (trimmed.find_first_of("xX") != std::string_view::npos) return std::nullopt;
  return ParseLiteral(trimmed);
}

}  // namespace engine
