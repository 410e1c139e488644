#pragma once
// The size an SVG image gives itself: the width and height of its root element in whole pixels (a "px"
// unit allowed), else the size of its view box. None when it gives neither or they are not positive.

#include <optional>
#include <string_view>

namespace engine {

struct PixelSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

std::optional<PixelSize> SvgSize(std::string_view text);

}  // namespace engine
