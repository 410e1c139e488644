/*
 * Exercises a button that tells taps, long presses with their ticks, and double taps apart, and
 * that shrinks while held. The fixture records when clicks, long presses and ticks arrive, counted
 * from the last press. Press and Release queue the input and run the one frame that handles it;
 * Hold then lets time pass.
 */
#include <gtest/gtest.h>

#include <vector>

#include "features/FeatureFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/PointerRouter.h"
#include "features/widgets/TQButton.h"

namespace {

// A power of two, so that the clock's sums are exact.
constexpr float kFrame = 0.0625f;
// The button's centre. It covers 440 to 640 in x, so kOff lies outside it.
constexpr engine::Vec2 kOn{540.0f, 960.0f};
constexpr engine::Vec2 kOff{100.0f, 100.0f};

}  // namespace

class TQButtonTest : public FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    engine::SceneObject& object = MakeRect("Hold", &Canvas(), kOn, {200.0f, 100.0f}, true);
    button = &object.AddComponent<TQButton>();
    button->onClick().Add([this] { clicks.push_back(Now()); });
    button->onLongPress().Add([this] { longPresses.push_back(Now()); });
    button->onLongPressTick().Add([this] { ticks.push_back(Now()); });
    button->OnDoubleClick().Add([this] { ++doubleClicks; });
    Frames(1, kFrame);
  }

  // Seconds since the last press.
  float Now() const { return static_cast<float>(engine::Time::elapsed()) - pressedAt; }
  float Scale() const { return button->sceneObject().localScale().x; }

  // The clock is read after the frame that handles the press, so the first held frame is at 0.0625
  // s.
  void Press(engine::Vec2 at = kOn) {
    engine::Input::Press(at);
    Frames(1, kFrame);
    pressedAt = static_cast<float>(engine::Time::elapsed());
  }
  void Release(engine::Vec2 at = kOn) {
    engine::Input::Release(at);
    Frames(1, kFrame);
  }
  // The cast drops a part frame: 0.125 s runs two frames, anything under 0.0625 s none.
  void Hold(float seconds) { Frames(static_cast<int>(seconds / kFrame), kFrame); }

  TQButton* button = nullptr;
  float pressedAt = 0.0f;
  std::vector<float> clicks, longPresses, ticks;
  int doubleClicks = 0;
};

TEST_F(TQButtonTest, AShortTapClicksOnceAndTheButtonShrinksThenSpringsBack) {
  Press();
  EXPECT_EQ(Scale(), 1.0f) << "the shrink starts from 1";
  Hold(0.125f);
  // Two frames advance the shrink by 0.02 s each: 0.04 / 0.2 of the full shrink of 0.1 takes 0.02
  // off the scale.
  EXPECT_NEAR(Scale(), 0.98f, 1e-5f);
  // A fixed step per frame, whatever the frame's time: eight frames are 0.16 of the 0.2 s shrink.
  Hold(0.375f);
  EXPECT_NEAR(Scale(), 0.92f, 1e-5f);
  Release();
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_TRUE(longPresses.empty());
  EXPECT_TRUE(ticks.empty());
  Hold(0.5f);
  EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(TQButtonTest, AHoldRaisesTheLongPressOnceThenTicksAndItsReleaseClicksNothing) {
  Press();
  Hold(1.0f);
  // Strictly later than 0.6 s: the first frame after it; then a tick at once and every 0.1 s or more.
  EXPECT_EQ(longPresses, (std::vector<float>{0.625f}));
  // One frame is shorter than the 0.1 s between ticks, so a tick comes every second frame, 0.125 s
  // apart.
  EXPECT_EQ(ticks, (std::vector<float>{0.625f, 0.75f, 0.875f, 1.0f}));
  Release();
  EXPECT_TRUE(clicks.empty());
  Hold(0.5f);
  EXPECT_EQ(ticks.size(), 4u);

  // The next short tap clicks again.
  Press();
  Release();
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(TQButtonTest, SlidingOffStopsTheTicksAndSlidingBackDoesNotRestartTheLongPress) {
  Press();
  Hold(0.75f);
  ASSERT_EQ(longPresses.size(), 1u);
  const std::size_t ticked = ticks.size();
  engine::Input::Move(kOff);
  Hold(0.625f);
  EXPECT_EQ(ticks.size(), ticked);
  EXPECT_EQ(Scale(), 1.0f);
  engine::Input::Move(kOn);
  // Long enough for a new long press, yet the same press raises neither a second one nor more
  // ticks.
  Hold(1.0f);
  EXPECT_EQ(ticks.size(), ticked);
  EXPECT_EQ(longPresses.size(), 1u);
  Release();
  EXPECT_TRUE(clicks.empty()) << "the press was a long press";
}

TEST_F(TQButtonTest, WithDoubleClicksOnASingleTapRaisesNothingAndADoubleTapOnlyTheDoubleClick) {
  button->mEnableDoubleClick = true;
  Press();
  Release();
  EXPECT_EQ(doubleClicks, 0);
  // The second release follows 0.125 s after the first, soon enough to pair the taps.
  Press();
  Release();
  EXPECT_EQ(doubleClicks, 1);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(TQButtonTest, DisablingEndsThePressAtFullScale) {
  Press();
  Hold(0.25f);
  ASSERT_LT(Scale(), 1.0f);
  button->SetEnabled(false);
  // Checked before any frame runs, so the disable itself has to restore the scale.
  EXPECT_EQ(button->sceneObject().localScale(), engine::Vec3::One());
  Hold(0.25f);
  EXPECT_EQ(Scale(), 1.0f);
  button->SetEnabled(true);
  // The pointer was never released, and this wait exceeds the 0.6 s of a long press.
  Hold(1.0f);
  EXPECT_TRUE(longPresses.empty()) << "the press ended with the disable";
}

TEST_F(TQButtonTest, OnlyAUsableButtonClicksOrShrinks) {
  engine::LogCapture log;
  engine::PointerRouter::SetSelected(&button->sceneObject());
  // Submit clicks the selected object without a pointer, a second path that the cases below have
  // to block as well.
  engine::PointerRouter::Submit();
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "OnPress"));

  struct Case {
    const char* what;
    void (*block)(TQButton&);
  };
  const Case cases[] = {
      {"not interactable", [](TQButton& b) { b.SetInteractable(false); }},
      {"a group above forbids it",
       [](TQButton& b) { b.sceneObject().parent()->AddComponent<engine::FadeGroup>().SetInteractable(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.block(*button);
    clicks.clear();
    Press();
    Hold(1.0f);
    EXPECT_EQ(Scale(), 1.0f);
    Release();
    engine::PointerRouter::SetSelected(&button->sceneObject());
    engine::PointerRouter::Submit();
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(longPresses.empty());
    // Undoes only the first case. The group added by the second stays on the parent, so that case
    // has to come last.
    button->SetInteractable(true);
  }
}
