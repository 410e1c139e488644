#pragma once
// A colour of four single-precision channels in [0, 1]: red, green, blue and alpha.

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  friend constexpr bool operator==(Color x, Color y) = default;

  // "#RRGGBB" or "#RRGGBBAA" (hex digits in either case), as assets write colours; none for anything else.
  static std::optional<Color> FromHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
      const int high = HexDigit(text[1 + i * 2]);
      const int low = HexDigit(text[2 + i * 2]);
      if (high < 0 || low < 0) return std::nullopt;
      channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
  }

 private:
  static constexpr int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }
};

}  // namespace engine
