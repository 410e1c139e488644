#pragma once
// One running tween: a value driven from its start to its end over a duration, with an ease, loops, a
// completion action and a choice of scaled or unscaled time. Tweens are made by `Tweens` and owned by it;
// callers keep a `TweenHandle`. A tween whose target is destroyed stops silently; a completion action
// bound to an owner is skipped once that owner is gone.

#include <cstddef>
#include <memory>

#include "engine/core/Delegate.h"
#include "engine/core/RecycledBlocks.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
  Restart,      // each loop starts again from the start value
  Yoyo,         // every second loop runs backwards
  Incremental,  // each loop continues from where the last one ended
};

class Tween {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Tweens come and go all game: their memory is recycled.
  static void* operator new(std::size_t bytes) { return RecycledBlocks::Take(bytes); }
  static void operator delete(void* block, std::size_t bytes) noexcept { RecycledBlocks::Give(block, bytes); }

  Tween& WithEase(Ease ease);
  // loops < 0 repeats for ever; 0 and 1 both run once.
  Tween& WithLoops(int loops, LoopType type = LoopType::Restart);
  // Unscaled time keeps running while the game's time scale is 0.
  Tween& UseRealTime(bool ignore = true);
  Tween& WhenDone(Delegate<void()> action);

  float duration() const { return duration_; }
  // Seconds into the current loop.
  float elapsed() const { return elapsed_; }
  int completedLoops() const { return completedLoops_; }
  bool usesRealTime() const { return realTime_; }
  bool IsPlaying() const { return alive_ && playing_; }
  // Still running (or paused): neither completed nor killed.
  bool IsAlive() const { return alive_; }
  const void* target() const { return target_; }
  // Expires when the tween completes or is killed.
  std::weak_ptr<const void> LifeToken() const { return life_; }

  void Pause() { playing_ = false; }
  void Play() { playing_ = alive_; }
  // Back to the start of the first loop, paused.
  void Rewind();
  // Ends the tween. With complete, it jumps to its end state and runs its completion action first.
  void Kill(bool complete = false);

 protected:
  Tween(const Trackable& target, float duration);
  // Sets the value for `progress`: the eased fraction of the current loop, plus the number of earlier
  // loops for incremental loops (so it may exceed 1).
  virtual void Apply(float progress) = 0;

 private:
  friend class Tweens;

  // Advances by the frame time matching the tween's time base.
  void Advance(float scaledDelta, float unscaledDelta);
  void ApplyAt(float loopTime, int loop);
  void Finish();
  bool TargetGone() const { return targetLife_.expired(); }

  const void* target_;
  std::weak_ptr<const void> targetLife_;
  float duration_;
  float elapsed_ = 0.0f;
  int loops_ = 1;
  int completedLoops_ = 0;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = kDefaultEase;
  bool realTime_ = false;
  bool playing_ = true;
  bool alive_ = true;
  Delegate<void()> onComplete_;
  std::shared_ptr<const void> life_ = std::allocate_shared<char>(RecyclingAllocator<char>{}, 0);
};

}  // namespace engine
