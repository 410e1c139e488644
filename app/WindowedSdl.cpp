/*
 * Opens an SDL window, lends its renderer to the player and runs the game in real time, with
 * window events polled through a callback.
 */
#include <string>

#include "app/Windowed.h"
#include "engine/core/Log.h"
#include "engine/player/Player.h"
#include "engine/sdl/SdlWindow.h"
#include "shell/StartupScene.h"

bool RunWindowed(engine::Player& player) {
  std::string error;
  const auto window = engine::SdlWindow::Open("Tidewell", TIDEWELL_FONT_FILE, error);
  if (!window) {
    engine::Log::Warning("Cannot open a window (" + error + "); running headless until interrupted");
    return false;
  }
  player.SetRenderer(&window->renderer());
  Tidewell::AddQualityMonitor();
  player.RunRealtime(kDefaultFrameRate, [&] { window->PollEvents(player); });
  // The player outlives the local window handle, so it must drop the renderer first.
  player.SetRenderer(nullptr);
  return true;
}
