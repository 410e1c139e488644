/*
 * Holds the display settings in a single process-wide state that the static accessors read and
 * write directly; only the render scale is adjusted on its way in.
 */
#include "engine/render/DisplaySettings.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct State {
  int targetFrameRate = DisplaySettings::kNoTargetFrameRate;
  bool neverSleep = false;
  ShadowMode shadowMode = ShadowMode::HardAndSoft;
  float renderScaleX = 1.0f;
  float renderScaleY = 1.0f;
};

State& Current() {
  static State state;
  return state;
}

// NaN is tested first because clamp's comparisons would let it through. A factor of 0.05 becomes
// 0.1, and 1.5 becomes 1.
float ClampScale(float factor) {
  if (std::isnan(factor)) return 1.0f;
  return std::clamp(factor, DisplaySettings::kMinRenderScale, 1.0f);
}

}  // namespace

int DisplaySettings::targetFrameRate() { return Current().targetFrameRate; }
void DisplaySettings::SetTargetFrameRate(int framesPerSecond) { Current().targetFrameRate = framesPerSecond; }
bool DisplaySettings::neverSleep() { return Current().neverSleep; }
void DisplaySettings::SetNeverSleep(bool neverSleep) { Current().neverSleep = neverSleep; }
ShadowMode DisplaySettings::shadowMode() { return Current().shadowMode; }
void DisplaySettings::SetShadowMode(ShadowMode mode) { Current().shadowMode = mode; }
float DisplaySettings::renderScaleX() { return Current().renderScaleX; }
float DisplaySettings::renderScaleY() { return Current().renderScaleY; }

void DisplaySettings::SetRenderScale(float x, float y) {
  Current().renderScaleX = ClampScale(x);
  Current().renderScaleY = ClampScale(y);
}

// Goes back to the initializers in State, so a new field is reset without a change here.
void DisplaySettings::Reset() { Current() = State{}; }

}  // namespace engine
