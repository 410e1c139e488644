/*
 * Runs the life of one tween. Advance adds frame time, closes finished loops and hands the rest to
 * ApplyAt, which eases it and calls the derived Apply. Finish and Kill clear the alive flag and
 * drop the life token, which empties handles; the object itself stays until its owner deletes it.
 */
#include "engine/tween/Tween.h"

#include <utility>

namespace engine {

Tween::Tween(const Trackable& target, float duration)
    : target_(&target), targetLife_(target.LifeToken()), duration_(duration > 0.0f ? duration : 0.0f) {}

Tween& Tween::WithEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::WithLoops(int loops, LoopType type) {
  loops_ = loops == 0 ? 1 : loops;
  loopType_ = type;
  return *this;
}

Tween& Tween::UseRealTime(bool ignore) {
  realTime_ = ignore;
  return *this;
}

Tween& Tween::WhenDone(Delegate<void()> action) {
  onComplete_ = std::move(action);
  return *this;
}

void Tween::Rewind() {
  if (!alive_) return;
  elapsed_ = 0.0f;
  completedLoops_ = 0;
  playing_ = false;
  if (!TargetGone()) ApplyAt(0.0f, 0);
}

void Tween::Kill(bool complete) {
  if (!alive_) return;
  if (!complete) {
    alive_ = false;
    playing_ = false;
    onComplete_ = {};
    life_.reset();
    return;
  }
  // A finite tween jumps to its last loop, so a two-loop Yoyo ends back at its start value. An
  // endless one ends its current loop.
  if (!TargetGone()) ApplyAt(duration_, loops_ > 0 ? loops_ - 1 : completedLoops_);
  Finish();
}

void Tween::Advance(float scaledDelta, float unscaledDelta) {
  if (!alive_) return;
  if (TargetGone()) {
    Kill(false);
    return;
  }
  if (!playing_) return;
  elapsed_ += realTime_ ? unscaledDelta : scaledDelta;
  // A long frame can close several loops: endless, duration 1 and elapsed 2.5 gives two loops and
  // 0.5 left over.
  while (elapsed_ >= duration_) {
    if (loops_ > 0 && completedLoops_ + 1 >= loops_) {
      ApplyAt(duration_, completedLoops_);
      Finish();
      return;
    }
    ++completedLoops_;
    // Without this exit an endless tween of zero duration would never leave the while.
    if (duration_ <= 0.0f) {
      elapsed_ = 0.0f;
      break;
    }
    elapsed_ -= duration_;
  }
  ApplyAt(elapsed_, completedLoops_);
}

void Tween::ApplyAt(float loopTime, int loop) {
  const float eased = Evaluate(ease_, duration_ > 0.0f ? loopTime / duration_ : 1.0f);
  switch (loopType_) {
    case LoopType::Restart:
      Apply(eased);
      break;
    case LoopType::Yoyo:
      Apply(loop % 2 == 1 ? 1.0f - eased : eased);
      break;
    case LoopType::Incremental:
      Apply(static_cast<float>(loop) + eased);
      break;
  }
}

void Tween::Finish() {
  alive_ = false;
  playing_ = false;
  // The action is moved out and the tween marked dead before the call, so an action that kills
  // this tween again has no effect.
  const Delegate<void()> action = std::move(onComplete_);
  onComplete_ = {};
  life_.reset();
  action();
}

}  // namespace engine
