/*
 * Strips white space from both ends of UTF-8 text by looking at its raw bytes, without decoding
 * it. Two helpers measure the white-space character at the front and at the back, where 0 means
 * there is none, and the trim loops cut that many bytes until both report 0. The result is a view
 * into the caller's text, so that text must outlive it.
 */
#include "framework/util/WhiteSpace.h"

#include <cstddef>

namespace {

unsigned char Byte(std::string_view text, std::size_t pos) { return static_cast<unsigned char>(text[pos]); }

bool IsAsciiSpace(unsigned char c) { return (c >= 0x09 && c <= 0x0D) || c == 0x20; }

// Length of the white-space character encoded by the bytes lead, b1, b2 (2 or 3 bytes), or 0.
std::size_t MultiByteSpaceLength(unsigned char lead, unsigned char b1, int b2) {
  // The two-byte case comes first because it needs no third byte; b2 is -1 when the caller has
  // none.
  if (lead == 0xC2) return (b1 == 0x85 || b1 == 0xA0) ? 2 : 0;  // U+0085, U+00A0
  if (b2 < 0) return 0;
  const auto third = static_cast<unsigned char>(b2);
  if (lead == 0xE1) return (b1 == 0x9A && third == 0x80) ? 3 : 0;  // U+1680
  if (lead == 0xE3) return (b1 == 0x80 && third == 0x80) ? 3 : 0;  // U+3000
  if (lead != 0xE2) return 0;
  if (b1 == 0x80) {
    const bool spaces = third >= 0x80 && third <= 0x8A;               // U+2000..U+200A
    const bool separators = third == 0xA8 || third == 0xA9 || third == 0xAF;  // U+2028, U+2029, U+202F
    return spaces || separators ? 3 : 0;
  }
  return (b1 == 0x81 && third == 0x9F) ? 3 : 0;  // U+205F
}

std::size_t LeadingSpace(std::string_view text) {
  if (text.empty()) return 0;
  const unsigned char lead = Byte(text, 0);
  if (IsAsciiSpace(lead)) return 1;
  // No multi-byte character handled here starts below 0xC2, and a lone lead byte at the end of the
  // text is not white space.
  if (lead < 0xC2 || text.size() < 2) return 0;
  return MultiByteSpaceLength(lead, Byte(text, 1), text.size() >= 3 ? Byte(text, 2) : -1);
}

std::size_t TrailingSpace(std::string_view text) {
  const std::size_t n = text.size();
  if (n == 0) return 0;
  if (IsAsciiSpace(Byte(text, n - 1))) return 1;
  if (Byte(text, n - 1) < 0x80) return 0;
  // Going backwards, the lead byte must be looked for: C2 A0 at the end is found here as two
  // bytes.
  if (n >= 2 && Byte(text, n - 2) == 0xC2) return MultiByteSpaceLength(0xC2, Byte(text, n - 1), -1);
  // Only a length of 3 counts. With the bytes C2 A0 80 the helper would answer 2 for the first two
  // bytes, which are not the end of the text.
  if (n >= 3) return MultiByteSpaceLength(Byte(text, n - 3), Byte(text, n - 2), Byte(text, n - 1)) == 3 ? 3 : 0;
  return 0;
}

}  // namespace

std::string_view TrimWhiteSpace(std::string_view text) {
  while (const std::size_t n = LeadingSpace(text)) text.remove_prefix(n);
  while (const std::size_t n = TrailingSpace(text)) text.remove_suffix(n);
  return text;
}

bool IsBlank(std::string_view text) { return TrimWhiteSpace(text).empty(); }
