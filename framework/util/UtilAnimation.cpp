// Clip animation chores of Util.

#include "framework/util/Util.h"

namespace {

// Plays the clip at the time `toTime` gives for its length, then samples and stops the animation.
template <typename F>
void Seek(engine::Animation& anim, std::string_view animName, F&& toTime) {
  if (engine::AnimationState* state = anim.GetState(animName)) {
    anim.Play(animName);
    // The length is known only once the state is found, so callers pass a function instead of a
    // time. Sample poses from this time, so it must be set first, and Stop comes last.
    state->time = toTime(state->length);
  }
  anim.Sample();
  anim.Stop();
}

}  // namespace

void Util::SetAnimSpeed(const engine::Ref<engine::Animation>& anim, float speed) {
  if (!anim) return;
  if (engine::AnimationState* state = anim->GetState(anim->clip())) state->speed = speed;
}

void Util::SeekPos(const engine::Ref<engine::Animation>& anim, float pos) {
  // Reading the default clip needs a live animation, so the test here cannot be left to the named
  // overload.
  if (anim) SeekPos(anim, anim->clip(), pos);
}

void Util::SeekPos(const engine::Ref<engine::Animation>& anim, std::string_view animName, float pos) {
  if (!anim) return;
  Seek(*anim, animName, [pos](float length) { return pos == -1.0f ? length : pos; });
}

void Util::SeekProgress(const engine::Ref<engine::Animation>& anim, float pos) {
  if (anim) SeekProgress(anim, anim->clip(), pos);
}

void Util::SeekProgress(const engine::Ref<engine::Animation>& anim, std::string_view animName, float pos) {
  if (!anim) return;
  // Not clamped: on a 2 second clip 0.25 seeks to 0.5 s and 1.5 to 3 s. Only exactly -1 means the
  // end.
  Seek(*anim, animName, [pos](float length) { return pos == -1.0f ? length : pos * length; });
}
