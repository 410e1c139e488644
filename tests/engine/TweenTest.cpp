/*
 * Tests tween timing without a scene: how values run, ease, loop, pause, rewind and end, and when
 * completion callbacks fire. Tweens fade a small local target while Frames moves the clock and
 * ticks them, and the tests read the value, the handle and the tween counts. The clock and the
 * tweens are static state, so the fixture resets them before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweens.h"

namespace {

// Offers what a fade uses, alpha and SetAlpha, and derives from Trackable so that a tween can tell
// when its target is gone.
struct Fader : engine::Trackable {
  float value = 0.0f;
  int sets = 0;
  float alpha() const { return value; }
  void SetAlpha(float a) {
    value = a;
    ++sets;
  }
};

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::StaticResets::ResetAll(); }
  void TearDown() override { engine::StaticResets::ResetAll(); }

  static void Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) {
      // The clock moves first, so that Tick works with the time of this frame.
      engine::Time::Advance(dt);
      engine::Tweens::Tick();
    }
  }
};

TEST_F(TweenTest, RunsToItsEndAndCompletesOnce) {
  Fader f;
  int completions = 0;
  engine::TweenHandle handle =
      engine::Tweens::Fade(f, 1.0f, 1.0f).WithEase(engine::Ease::Linear).WhenDone([&] { ++completions; });
  Frames(5, 0.1f);
  EXPECT_NEAR(f.value, 0.5f, 1e-5f);
  EXPECT_TRUE(handle.IsActive());
  Frames(5, 0.1f);
  EXPECT_FLOAT_EQ(f.value, 1.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(handle.IsActive());
  // The tween has ended, so more frames must neither call WhenDone again nor leave it counted.
  Frames(3, 0.1f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(engine::Tweens::Count(), 0u);
}

TEST_F(TweenTest, DefaultEaseSlowsTowardTheEnd) {
  Fader f;
  engine::Tweens::Fade(f, 1.0f, 1.0f);
  Frames(5, 0.1f);
  // Half the time gives three quarters of the way, as a quadratic ease-out does: 1 - 0.5 * 0.5.
  EXPECT_NEAR(f.value, 0.75f, 1e-5f);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsFrozen) {
  Fader scaled, unscaled;
  engine::Tweens::Fade(scaled, 1.0f, 0.3f);
  engine::Tweens::Fade(unscaled, 1.0f, 0.3f).UseRealTime();
  // A rate of zero holds back scaled time only. Ten frames of 0.05 give the unscaled tween 0.5
  // seconds, more than its 0.3.
  engine::Time::SetClockRate(0.0f);
  Frames(10, 0.05f);
  EXPECT_EQ(scaled.value, 0.0f);
  EXPECT_FLOAT_EQ(unscaled.value, 1.0f);
  // At double rate, three frames of 0.05 count as 0.3 seconds, just the length of the scaled
  // tween.
  engine::Time::SetClockRate(2.0f);
  Frames(3, 0.05f);
  EXPECT_FLOAT_EQ(scaled.value, 1.0f);
}

TEST_F(TweenTest, LoopTypes) {
  struct Case {
    engine::LoopType type;
    int loops;
    float after1_5;  // value 1.5 loops in
    float atEnd;
  };
  // Yoyo runs its second loop backwards and so ends at 0, while Incremental adds 1 per loop and
  // ends at 3.
  const Case cases[] = {
      {engine::LoopType::Restart, 2, 0.5f, 1.0f},
      {engine::LoopType::Yoyo, 2, 0.5f, 0.0f},
      {engine::LoopType::Incremental, 3, 1.5f, 3.0f},
  };
  for (const Case& c : cases) {
    // The fixture does not reset between cases, so each one clears the tweens itself.
    engine::Tweens::Reset();
    Fader f;
    int completions = 0;
    engine::Tweens::Fade(f, 1.0f, 1.0f)
        .WithEase(engine::Ease::Linear)
        .WithLoops(c.loops, c.type)
        .WhenDone([&] { ++completions; });
    Frames(15, 0.1f);
    EXPECT_NEAR(f.value, c.after1_5, 1e-4f) << static_cast<int>(c.type);
    EXPECT_EQ(completions, 0);
    Frames(20, 0.1f);
    EXPECT_NEAR(f.value, c.atEnd, 1e-4f) << static_cast<int>(c.type);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  Fader f;
  bool completed = false;
  engine::TweenHandle handle =
      engine::Tweens::Fade(f, 1.0f, 0.5f).WithLoops(-1).WhenDone([&] { completed = true; });
  Frames(100, 0.1f);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(handle.IsActive());
  // One hundred frames of 0.1 are 10 seconds, or twenty loops of 0.5.
  EXPECT_EQ(handle->completedLoops(), 20);
}

TEST_F(TweenTest, KillWithAndWithoutCompletion) {
  Fader a, b;
  int doneA = 0, doneB = 0;
  engine::TweenHandle ha = engine::Tweens::Fade(a, 1.0f, 1.0f).WhenDone([&] { ++doneA; });
  engine::TweenHandle hb = engine::Tweens::Fade(b, 1.0f, 1.0f).WhenDone([&] { ++doneB; });
  Frames(2, 0.1f);
  const float aBefore = a.value;
  ha.Kill();
  // Kill(true) jumps to the end value and calls WhenDone, while a plain Kill leaves the value
  // where it stood and calls nothing.
  hb.Kill(true);
  EXPECT_FALSE(ha.IsActive());
  EXPECT_EQ(doneA, 0);
  EXPECT_EQ(a.value, aBefore);
  EXPECT_EQ(doneB, 1);
  EXPECT_FLOAT_EQ(b.value, 1.0f);
  Frames(20, 0.1f);
  EXPECT_EQ(doneA, 0);
  EXPECT_EQ(doneB, 1);
  EXPECT_EQ(a.value, aBefore);
}

TEST_F(TweenTest, TweenOfADestroyedTargetStopsSilently) {
  auto target = std::make_unique<Fader>();
  bool completed = false;
  engine::TweenHandle handle = engine::Tweens::Fade(*target, 1.0f, 1.0f).WhenDone([&] { completed = true; });
  Frames(2, 0.1f);
  // The tween is still running when its target is freed. The next ticks have to notice this and
  // drop it without setting a value or calling WhenDone.
  target.reset();
  Frames(20, 0.1f);
  EXPECT_FALSE(handle.IsActive());
  EXPECT_FALSE(completed);
  EXPECT_EQ(engine::Tweens::Count(), 0u);
}

TEST_F(TweenTest, PausePlayRewindAndKillByTarget) {
  Fader f, other;
  engine::Tweens::Fade(f, 1.0f, 1.0f).WithEase(engine::Ease::Linear);
  engine::Tweens::Fade(other, 1.0f, 1.0f).WithEase(engine::Ease::Linear);
  Frames(3, 0.1f);
  engine::Tweens::Pause(&f);
  Frames(3, 0.1f);
  EXPECT_NEAR(f.value, 0.3f, 1e-5f);
  EXPECT_NEAR(other.value, 0.6f, 1e-5f);
  engine::Tweens::Play(&f);
  Frames(1, 0.1f);
  EXPECT_NEAR(f.value, 0.4f, 1e-5f);
  // Rewind restores the start value at once and leaves the tween paused: two more frames do not
  // move it, yet it still counts until it is killed.
  engine::Tweens::Rewind(&f);
  EXPECT_EQ(f.value, 0.0f);
  Frames(2, 0.1f);
  EXPECT_EQ(f.value, 0.0f);
  EXPECT_EQ(engine::Tweens::CountOf(&f), 1u);
  engine::Tweens::Kill(&f);
  EXPECT_EQ(engine::Tweens::CountOf(&f), 0u);
  EXPECT_EQ(engine::Tweens::CountOf(&other), 1u);
}

TEST_F(TweenTest, TweenMadeByACompletionStartsNextPhase) {
  Fader f;
  engine::Tweens::Fade(f, 1.0f, 0.1f).WithEase(engine::Ease::Linear).WhenDone([&f] {
    engine::Tweens::Fade(f, 0.0f, 0.2f).WithEase(engine::Ease::Linear);
  });
  // The tick that completes the first tween does not advance the one made in its callback, so the
  // value is still 1. The next frame covers half of the new 0.2 seconds and gives 0.5.
  Frames(1, 0.1f);
  EXPECT_FLOAT_EQ(f.value, 1.0f);
  EXPECT_EQ(engine::Tweens::Count(), 1u);
  Frames(1, 0.1f);
  EXPECT_NEAR(f.value, 0.5f, 1e-5f);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheNextPhase) {
  Fader f;
  bool completed = false;
  engine::Tweens::Fade(f, 1.0f, 0.0f).WhenDone([&] { completed = true; });
  // WhenDone is attached after Fade returns, so even a tween of no length must wait for a tick or
  // its callback would be missed. A frame of zero seconds is enough.
  EXPECT_FALSE(completed);
  Frames(1, 0.0f);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(f.value, 1.0f);
}

TEST(Ease, EndpointsAndShapes) {
  using engine::Ease;
  // The loop stops at OutBounce, so an ease placed after it in the enum would go unchecked.
  for (int e = 0; e <= static_cast<int>(Ease::OutBounce); ++e) {
    EXPECT_EQ(engine::Evaluate(static_cast<Ease>(e), 0.0f), 0.0f) << e;
    EXPECT_EQ(engine::Evaluate(static_cast<Ease>(e), 1.0f), 1.0f) << e;
  }
  EXPECT_FLOAT_EQ(engine::Evaluate(Ease::InQuad, 0.5f), 0.25f);
  // The first half is 2t², so 0.25 gives 0.125. The second half mirrors it, so 0.75 gives 1 -
  // 0.125.
  EXPECT_FLOAT_EQ(engine::Evaluate(Ease::InOutQuad, 0.25f), 0.125f);
  EXPECT_FLOAT_EQ(engine::Evaluate(Ease::InOutQuad, 0.75f), 0.875f);
  EXPECT_FLOAT_EQ(engine::Evaluate(Ease::InOutCubic, 0.5f), 0.5f);
  // OutBack passes its goal and then settles back, so a value above 1 is expected here.
  EXPECT_GT(engine::Evaluate(Ease::OutBack, 0.8f), 1.0f);
  EXPECT_NEAR(engine::Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6f);
}

}  // namespace
