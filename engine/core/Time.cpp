#include "engine/core/Time.h"

namespace engine {
namespace {

struct Clock {
  float delta = 0.0f;
  float unscaledDelta = 0.0f;
  double time = 0.0;
  double unscaledTime = 0.0;
  float scale = 1.0f;
  std::int64_t frames = 0;
};

Clock& State() {
  static Clock clock;
  return clock;
}

}  // namespace

float Time::deltaTime() { return State().delta; }
float Time::unscaledDeltaTime() { return State().unscaledDelta; }
double Time::time() { return State().time; }
double Time::unscaledTime() { return State().unscaledTime; }
float Time::timeScale() { return State().scale; }
void Time::SetTimeScale(float scale) { State().scale = scale > 0.0f ? scale : 0.0f; }
std::int64_t Time::frameCount() { return State().frames; }

void Time::Advance(float unscaledDelta) {
  Clock& clock = State();
  clock.unscaledDelta = unscaledDelta;
  clock.delta = unscaledDelta * clock.scale;
  clock.unscaledTime += unscaledDelta;
  clock.time += clock.delta;
  ++clock.frames;
}

void Time::Reset() { State() = Clock{}; }

}  // namespace engine
