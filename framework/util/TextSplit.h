#pragma once
// Cutting text at every occurrence of a separator, keeping empty pieces.

#include <string_view>
#include <vector>

// Into `pieces`, which is emptied first (so that a caller cutting many lines reuses one buffer).
inline void SplitAt(std::string_view text, char separator, std::vector<std::string_view>& pieces) {
  pieces.clear();
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  pieces.push_back(text.substr(start));
}

inline std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  SplitAt(text, separator, pieces);
  return pieces;
}
