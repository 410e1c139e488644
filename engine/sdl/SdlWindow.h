#pragma once
// The game's window: a portrait window showing the logical screen scaled to fit (letterboxed when its
// shape differs), its renderer, and the pump that turns window events into the game's: the mouse (and a
// first touch, which SDL reports as the mouse) into the pointer in screen pixels, closing into a quit
// request, focus changes into the player's focus.

#include <memory>
#include <string>

#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/SdlRenderer.h"

namespace engine {

class Player;

class SdlWindow {
 public:
  // Null, with `error` set, when there is no display or SDL cannot start. The logical size is the
  // screen's; texts use the font file at `fontPath`.
  static std::unique_ptr<SdlWindow> Open(const std::string& title, const std::string& fontPath, std::string& error);
  // Only Open makes windows; it has started SDL, which the window stops.
  class OpenKey {
    friend class SdlWindow;
    OpenKey() = default;
  };
  explicit SdlWindow(OpenKey) {}
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  Renderer& renderer() { return *drawer_; }
  // Handles the events that came since the last call.
  void PollEvents(Player& player);

 private:
  SdlHandle<SDL_Window> window_;
  SdlHandle<SDL_Renderer> renderer_;
  std::unique_ptr<SdlRenderer> drawer_;
  int logicalHeight_ = 0;
  bool focused_ = true;
  bool neverSleep_ = false;
};

}  // namespace engine
