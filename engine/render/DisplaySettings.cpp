#include "engine/render/DisplaySettings.h"

namespace engine {
namespace {

struct State {
  int targetFrameRate = DisplaySettings::kNoTargetFrameRate;
  bool neverSleep = false;
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

int DisplaySettings::targetFrameRate() { return Current().targetFrameRate; }
void DisplaySettings::SetTargetFrameRate(int framesPerSecond) { Current().targetFrameRate = framesPerSecond; }
bool DisplaySettings::neverSleep() { return Current().neverSleep; }
void DisplaySettings::SetNeverSleep(bool neverSleep) { Current().neverSleep = neverSleep; }
void DisplaySettings::Reset() { Current() = State{}; }

}  // namespace engine
