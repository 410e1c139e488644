/*
 * Works out an SVG's pixel size by plain string search, without an XML parser. SvgSize cuts out
 * the opening svg tag, has Attribute fetch the raw width and height and Pixels turn them into
 * whole numbers. When either is absent or refused, the third and fourth numbers of the view box
 * are used instead.
 */
#include "engine/resources/SvgSize.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

// The value of the attribute in the element's text, or none.
std::optional<std::string_view> Attribute(std::string_view element, std::string_view name) {
  for (std::size_t at = element.find(name); at != std::string_view::npos; at = element.find(name, at + 1)) {
    // A hit counts only after white space and before an equals sign. In stroke-width="2"
    // width="64" the first hit follows a hyphen and is passed over, so the value is 64.
    const bool starts = at > 0 && (element[at - 1] == ' ' || element[at - 1] == '\n' || element[at - 1] == '\t' ||
                                   element[at - 1] == '\r');
    std::size_t next = at + name.size();
    while (next < element.size() && element[next] == ' ') ++next;
    if (!starts || next >= element.size() || element[next] != '=') continue;
    ++next;
    while (next < element.size() && element[next] == ' ') ++next;
    if (next >= element.size() || (element[next] != '"' && element[next] != '\'')) return std::nullopt;
    const std::size_t close = element.find(element[next], next + 1);
    if (close == std::string_view::npos) return std::nullopt;
    return element.substr(next + 1, close - next - 1);
  }
  return std::nullopt;
}

// A positive length in pixels, rounded; none for another unit or a percentage.
std::optional<int> Pixels(std::string_view value) {
  // strtod needs a terminated string, which a view does not promise. The end pointer and the unit
  // point into this copy.
  const std::string text(value);
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  const std::string_view unit(end);
  // The form !(number >= 0.5) also refuses NaN. 0.5 is the least value that rounds to 1, and the
  // upper bound keeps the result within int. "63.5px" gives 64; "100%" and "2em" give none.
  if (end == text.c_str() || !(unit.empty() || unit == "px") || !(number >= 0.5) || number > 1e6) return std::nullopt;
  return static_cast<int>(std::lround(number));
}

}  // namespace

std::optional<PixelSize> SvgSize(std::string_view text) {
  const std::size_t open = text.find("<svg");
  if (open == std::string_view::npos) return std::nullopt;
  const std::size_t close = text.find('>', open);
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view element = text.substr(open, close - open);
  const auto width = Attribute(element, "width"), height = Attribute(element, "height");
  if (width && height) {
    const auto w = Pixels(*width), h = Pixels(*height);
    if (w && h) return PixelSize{*w, *h};
  }
  if (const auto box = Attribute(element, "viewBox")) {
    const std::string numbers(*box);
    char* end = nullptr;
    double values[4];
    const char* at = numbers.c_str();
    // "0 0 48 32.4" yields 48 by 32; fewer than four numbers yield none.
    for (double& value : values) {
      value = std::strtod(at, &end);
      if (end == at) return std::nullopt;
      at = end;
      while (*at == ' ' || *at == ',') ++at;
    }
    if (values[2] >= 0.5 && values[3] >= 0.5 && values[2] <= 1e6 && values[3] <= 1e6) {
      return PixelSize{static_cast<int>(std::lround(values[2])), static_cast<int>(std::lround(values[3]))};
    }
  }
  return std::nullopt;
}

}  // namespace engine
