/*
 * Holds one process-wide screen size, which starts at the defaults and returns to them on Reset.
 */
#include "engine/camera/Screen.h"

#include <algorithm>

namespace engine {
namespace {

struct ScreenSize {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
};

ScreenSize& Size() {
  static ScreenSize size;
  return size;
}

}  // namespace

int Screen::width() { return Size().width; }
int Screen::height() { return Size().height; }

// At least one pixel each way keeps divisions by the size, as in Camera::aspect, defined.
void Screen::SetSize(int width, int height) { Size() = {std::max(1, width), std::max(1, height)}; }

void Screen::Reset() { Size() = {}; }

}  // namespace engine
