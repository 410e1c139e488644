/*
 * Logs a warning and returns false, so the caller runs without a window.
 */
#include "app/Windowed.h"
#include "engine/core/Log.h"

bool RunWindowed(engine::Player&) {
  engine::Log::Warning("No windowed backend in this build; running headless until interrupted");
  return false;
}
