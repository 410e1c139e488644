/*
 * Keeps all frame values in one static clock, which Advance moves on and the getters read.
 */
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Clock {
  float delta = 0.0f;
  float unscaledDelta = 0.0f;
  double time = 0.0;
  double realElapsed = 0.0;
  float scale = 1.0f;
  std::int64_t frames = 0;
};

Clock& State() {
  static Clock clock;
  return clock;
}

}  // namespace

float Time::frameDelta() { return State().delta; }
float Time::realFrameDelta() { return State().unscaledDelta; }
double Time::elapsed() { return State().time; }
double Time::realElapsed() { return State().realElapsed; }
float Time::clockRate() { return State().scale; }
// Written so that NaN, which fails the comparison, also becomes 0.
void Time::SetClockRate(float scale) { State().scale = scale > 0.0f ? scale : 0.0f; }
std::int64_t Time::frameIndex() { return State().frames; }

void Time::Advance(float unscaledDelta) {
  Clock& clock = State();
  clock.unscaledDelta = unscaledDelta;
  // The rate applies only to the arriving frame, so changing it leaves time already summed alone.
  clock.delta = unscaledDelta * clock.scale;
  clock.realElapsed += unscaledDelta;
  clock.time += clock.delta;
  ++clock.frames;
}

void Time::Reset() { State() = Clock{}; }

}  // namespace engine
