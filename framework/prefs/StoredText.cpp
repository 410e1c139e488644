/*
 * Joins and cuts separated text for the list keys. Join does not escape separators inside items,
 * so Split returns the same items only when none contains one.
 */
#include "framework/prefs/StoredText.h"

#include <algorithm>

namespace Pebblekit::StoredText {

std::string Join(const std::vector<std::string>& items, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += separator;
    text += items[i];
  }
  return text;
}

// The separator must not be empty, or start would never advance.
std::vector<std::string> Split(std::string_view text, std::string_view separator, bool keepEmpty) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    // Matches are taken from the left: "a,,,b" cut at ",," gives "a" and ",b".
    const std::string_view piece = text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
    if (keepEmpty || !piece.empty()) pieces.emplace_back(piece);
    if (at == std::string_view::npos) break;
    start = at + separator.size();
  }
  return pieces;
}

bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  });
}

}  // namespace Pebblekit::StoredText
