/*
 * Keeps a playback clock for each named clip and records in pose_ which clip is shown at what
 * time. Play starts one state and rewinds the others; Tick then moves the playing state by the
 * frame time and wraps, holds or ends it. The last played clip is remembered by name, so Sample
 * looks it up again and does nothing if it is not found.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace engine {
namespace {
const ComponentRegistrar<Animation> registerAnimation;
}  // namespace

void AnimationState::BindFields(TemplateFields& fields) {
  fields("name", name);
  fields("length", length);
  fields("wrapMode", wrapMode);
  fields("speed", speed);
}

// The result points into states_, so treat it as stale once clips are added.
AnimationState* Animation::GetState(std::string_view name) {
  const auto found = std::find_if(states_.begin(), states_.end(),
                                  [name](const AnimationState& state) { return state.name == name; });
  return found == states_.end() ? nullptr : &*found;
}

const AnimationState* Animation::GetState(std::string_view name) const {
  return const_cast<Animation*>(this)->GetState(name);
}

void Animation::AddClip(std::string name, float length, AnimationWrapMode wrapMode) {
  // Adding a known name changes its length and wrap mode but keeps its time, speed and playing
  // flag.
  if (AnimationState* existing = GetState(name)) {
    existing->length = length;
    existing->wrapMode = wrapMode;
    return;
  }
  // The first clip becomes the default. The name is copied here because the next line moves it
  // away.
  if (defaultClip_.empty()) defaultClip_ = name;
  states_.push_back({std::move(name), length, wrapMode});
}

bool Animation::Play() { return Play(defaultClip_); }

bool Animation::Play(std::string_view name) {
  AnimationState* state = GetState(name);
  // An unknown name leaves the current clip running.
  if (state == nullptr) return false;
  // The chosen state keeps its own time, so playing a clip that is already running does not
  // restart it.
  for (AnimationState& other : states_) {
    if (&other != state) {
      other.playing = false;
      other.time = 0.0f;
    }
  }
  state->playing = true;
  last_ = state->name;
  pose_ = {state->name, state->time};
  return true;
}

// Rewinds the clocks but leaves pose_ as it was until Sample or the next Play.
void Animation::Stop() {
  for (AnimationState& state : states_) {
    state.playing = false;
    state.time = 0.0f;
  }
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const AnimationState& state) { return state.playing; });
}

bool Animation::IsPlaying(std::string_view name) const {
  const AnimationState* state = GetState(name);
  return state && state->playing;
}

void Animation::Sample() {
  if (const AnimationState* state = GetState(last_)) pose_ = {state->name, state->time};
}

void Animation::Advance(float frameDelta) {
  const AnimationState* ended = nullptr;
  for (AnimationState& state : states_) {
    if (!state.playing) continue;
    state.time += frameDelta * state.speed;
    // With length 2, a step from 1.9 to 2.2 wraps to 0.2. A zero length is kept out, as fmod by
    // zero gives NaN.
    if (state.length > 0.0f && state.wrapMode == AnimationWrapMode::Loop) {
      state.time = std::fmod(state.time, state.length);
      // fmod keeps the sign, so playing backwards to -0.2 in a clip of length 2 becomes 1.8.
      if (state.time < 0.0f) state.time += state.length;
    } else if (state.time >= state.length || state.time < 0.0f) {
      state.time = std::clamp(state.time, 0.0f, state.length);
      // Recorded before a Once clip is rewound: at length 1 the pose stays at 1 while the clock
      // returns to 0. Other modes reaching this point keep playing, held at the end.
      pose_ = {state.name, state.time};
      if (state.wrapMode == AnimationWrapMode::Once) {
        state.playing = false;
        state.time = 0.0f;
        ended = &state;
      }
      continue;
    }
    pose_ = {state.name, state.time};
  }
  // Raised after the walk, since a listener may change the clips.
  if (ended) clipEnded.Invoke(std::string(ended->name));
}

void Animation::OnActivated() {
  if (playAutomatically_) Play();
}

void Animation::Tick() { Advance(Time::frameDelta()); }

void Animation::BindFields(TemplateFields& fields) {
  fields("clips", states_);
  fields("clip", defaultClip_);
  fields("playAutomatically", playAutomatically_);
  // Clips given without a default fall back to the first, as in AddClip.
  if (defaultClip_.empty() && !states_.empty()) defaultClip_ = states_.front().name;
}

}  // namespace engine
