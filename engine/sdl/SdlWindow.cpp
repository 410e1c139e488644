/*
 * Starts SDL video and SDL_ttf, then builds the window, its SDL renderer and the drawer on top,
 * each needing the one before; the destructor takes them down in reverse. Open reports a failure
 * through `error` and a null result. While the window lives, PollEvents drains SDL's queue into
 * Input and Player, then switches the screen saver if the setting has changed.
 */
#include "engine/sdl/SdlWindow.h"

#include <algorithm>
#include <string_view>

#include "engine/camera/Screen.h"
#include "engine/input/Input.h"
#include "engine/player/Player.h"
#include "engine/render/DisplaySettings.h"

namespace engine {
namespace {

// The window's height before it is fitted to a smaller display; 1920 / 720 = 8 / 3.
constexpr int kPreferredHeight = 720;

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, const std::string& fontPath,
                                           std::string& error) {
  // The game's own SIGINT and SIGTERM handlers stay; they request the quit themselves.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // SDL reads this hint when a texture is created, so it has to be set before the first one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // With no display SDL falls back to a driver that shows nothing; that is no window unless asked for.
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    error = "no display";
    SDL_Quit();
    return nullptr;
  }
  if (TTF_Init() != 0) {
    error = TTF_GetError();
    SDL_Quit();
    return nullptr;
  }
  // From here on the window object owns the shutdown: an early return destroys it, and its
  // destructor stops SDL_ttf and SDL. The failure paths above have no such object and call
  // SDL_Quit themselves.
  auto window = std::make_unique<SdlWindow>(OpenKey{});
  const int logicalWidth = Screen::width();
  window->logicalHeight_ = Screen::height();

  int height = kPreferredHeight;
  SDL_Rect usable;
  // At most nine tenths of the usable height: 700 gives 630, while 1080 would allow 972 and so
  // keeps 720.
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) height = std::min(height, usable.h * 9 / 10);
  // Multiplying before dividing keeps the ratio in integers: for a logical 1080 x 1920, a height
  // of 630 gives a width of 354.
  const int width = std::max(1, height * logicalWidth / window->logicalHeight_);
  window->window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                         std::max(1, height), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (window->window_) window->renderer_.reset(SDL_CreateRenderer(window->window_.get(), -1, 0));
  // Also catches a window that was not created, since the renderer is then never attempted.
  if (!window->renderer_) {
    error = SDL_GetError();
    return nullptr;
  }
  window->drawer_ =
      std::make_unique<SdlRenderer>(*window->renderer_, logicalWidth, window->logicalHeight_, fontPath);
  return window;
}

SdlWindow::~SdlWindow() {
  // Textures and fonts go before the renderer, the renderer before the window, all before SDL stops.
  drawer_.reset();
  renderer_.reset();
  window_.reset();
  TTF_Quit();
  SDL_Quit();
}

void SdlWindow::PollEvents(Player& player) {
  // SDL counts y downwards from the top, the game upwards from the bottom: with a logical height
  // of 1920, y = 100 becomes 1820. The subtraction holds only for positions already in logical
  // pixels.
  const auto pointer = [this](int x, int y) {
    return Vec2{static_cast<float>(x), static_cast<float>(logicalHeight_ - y)};
  };
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        player.RequestQuit();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) Input::Press(pointer(event.button.x, event.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) Input::Release(pointer(event.button.x, event.button.y));
        break;
      case SDL_MOUSEMOTION:
        Input::Move(pointer(event.motion.x, event.motion.y));
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          const bool focused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
          // `focused_` starts true, so a focus gain right after opening is not passed on; the
          // player hears of changes only.
          if (focused != focused_) {
            focused_ = focused;
            player.SetFocus(focused);
          }
        }
        break;
      default:
        break;
    }
  }
  if (DisplaySettings::neverSleep() != neverSleep_) {
    neverSleep_ = DisplaySettings::neverSleep();
    if (neverSleep_) {
      SDL_DisableScreenSaver();
    } else {
      SDL_EnableScreenSaver();
    }
  }
}

}  // namespace engine
