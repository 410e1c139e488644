/*
 * Drives the toast through its static Show() and steps frames of exact length to pin down when it
 * closes. A shown toast counts 1.5 s, sets the animator's Close trigger, waits another 0.5 s and
 * then counts as closed, after which the object fades out and goes inactive. The fixture keeps its
 * own running time and counts the close events, so the times in a test are absolute and not
 * restarted by a later message. The last fixture covers a Show() that finds no toast.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShippedWindowFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/math/Vec3.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/FadeGroup.h"
#include "shell/events/AppEvents.h"
#include "support/AssetRoot.h"
#include "ui/toast/MsgTipWindow.h"

namespace {

// A power of two, so that the timer's sums are exact.
constexpr float kFrame = 0.0625f;

}  // namespace

class MsgTipWindowTest : public ShippedWindowTest {
 protected:
  // The base setup comes first because it builds the UI root and sets the asset root; the project
  // folder follows, so that it is in place when Instance() is first asked for the toast.
  void SetUp() override {
    ShippedWindowTest::SetUp();
    UseProjectFolder();
    toast_ = MsgTipWindow::Instance();
    ASSERT_NE(toast_, nullptr);
    ASSERT_NE(toast_->mMsgTipArtWin, nullptr);
    closes_ = 0;
    Pebblekit::EventManager::AddListener(this, &MsgTipWindowTest::OnClose);
  }

  // The event is shared by all windows, so the name keeps other closes out of the count.
  void OnClose(const LGEventCloseWindow& e) {
    if (e.mName == "MsgTipWindow") ++closes_;
  }

  // Steps frames up to the time (seconds since the toast was first shown).
  void RunTo(float seconds) {
    // Stops on the last whole frame at or before the target, and does nothing for a target already
    // passed. The time counts the steps given to the player, so it also moves on while the clock
    // rate is 0.
    while (now_ + kFrame <= seconds) {
      Frames(1, kFrame);
      now_ += kFrame;
    }
  }

  std::string Shown() const { return toast_->mMsgTipArtWin->txtTitle->text(); }
  bool Closing() const { return toast_->mMsgTipArtWin->m_anim->IsTriggerSet("Close"); }

  MsgTipWindow* toast_ = nullptr;
  float now_ = 0.0f;
  int closes_ = 0;
};

// The message at 1.0 s must not restart the timer: the trigger still comes at 1.5 s and the close
// at 2.0 s, where a restart would move them to 2.5 s and 3.0 s.
TEST_F(MsgTipWindowTest, ClosesTwoSecondsAfterItOpensAndASecondMessageOnlyChangesTheText) {
  MsgTipWindow::Show("Not enough coins!");
  EXPECT_TRUE(toast_->hasOpen);
  EXPECT_EQ(Shown(), "Not enough coins!");

  RunTo(1.0f);
  MsgTipWindow::Show("Not enough diamonds!");
  EXPECT_EQ(Shown(), "Not enough diamonds!");
  // One frame short, at 1.4375 s, so the next step shows that the trigger comes on exactly the
  // frame of 1.5 s.
  RunTo(1.5f - kFrame);
  EXPECT_FALSE(Closing());
  RunTo(1.5f);
  EXPECT_TRUE(Closing());
  EXPECT_TRUE(toast_->hasOpen);
  RunTo(2.0f - kFrame);
  EXPECT_TRUE(toast_->hasOpen);
  RunTo(2.0f);
  EXPECT_FALSE(toast_->hasOpen);
  EXPECT_EQ(closes_, 1);

  // After the close tween the toast is hidden; the next message runs a full timer again.
  RunTo(2.5f);
  EXPECT_FALSE(toast_->sceneObject().IsActiveSelf());
  // Shown at 2.5 s, so the count ends at 4.0 s and the toast closes at 4.5 s.
  MsgTipWindow::Show("again");
  RunTo(2.75f);
  EXPECT_FALSE(Closing()) << "the end of the open tween rebinds the animator";
  RunTo(4.0f - kFrame);
  EXPECT_TRUE(toast_->hasOpen);
  RunTo(4.5f);
  EXPECT_FALSE(toast_->hasOpen);
  EXPECT_EQ(closes_, 2);
}

// The tap lands after five frames, at 0.3125 s, and the trigger is set on the sixth, at 0.375 s.
// From there the 0.5 s wait ends at 0.875 s; a second tap that restarted the wait would push the
// close past that.
TEST_F(MsgTipWindowTest, TheCloseButtonStartsTheCloseAtTheNextFrame) {
  MsgTipWindow::Show("tap me");
  RunTo(0.3125f);
  ASSERT_TRUE(engine::PointerRouter::TapObject(toast_->mMsgTipArtWin->btnClose->sceneObject()));
  EXPECT_FALSE(Closing());
  RunTo(0.375f);
  EXPECT_TRUE(Closing());
  RunTo(0.875f - kFrame);
  EXPECT_TRUE(toast_->hasOpen);
  // A tap while the close waits changes nothing.
  ASSERT_TRUE(engine::PointerRouter::TapObject(toast_->mMsgTipArtWin->btnClose->sceneObject()));
  RunTo(0.875f);
  EXPECT_FALSE(toast_->hasOpen);
  EXPECT_EQ(closes_, 1);
}

TEST_F(MsgTipWindowTest, AMessageDuringTheCloseWaitChangesTheTextAndTheWaitRunsOn) {
  MsgTipWindow::Show("first");
  // Between the trigger at 1.5 s and the close at 2.0 s, so the toast is still open but already
  // waiting to close.
  RunTo(1.75f);
  MsgTipWindow::Show("second");
  EXPECT_EQ(Shown(), "second");
  RunTo(2.0f - kFrame);
  EXPECT_TRUE(toast_->hasOpen);
  RunTo(2.0f);
  EXPECT_FALSE(toast_->hasOpen);
}

TEST_F(MsgTipWindowTest, TheTimerAndTheWaitRunOnGameTime) {
  MsgTipWindow::Show("paused");
  RunTo(1.5f);
  ASSERT_TRUE(Closing());
  // At rate 0 the frames up to 10.0 s add no game time, so the whole 0.5 s wait is still to run
  // when the rate returns, and it ends at 10.5 s.
  engine::Time::SetClockRate(0.0f);
  RunTo(10.0f);
  EXPECT_TRUE(toast_->hasOpen);
  engine::Time::SetClockRate(1.0f);
  RunTo(10.5f);
  EXPECT_FALSE(toast_->hasOpen);

  // Paused before the timer ran out: the 1.5 s count stands still too.
  MsgTipWindow::Show("again");
  engine::Time::SetClockRate(0.0f);
  RunTo(20.0f);
  EXPECT_FALSE(Closing());
  EXPECT_TRUE(toast_->hasOpen);
}

// The toast pops in by scale and fades out; a fade-out that ended or was cut short never leaves the next
// toast see-through.
TEST_F(MsgTipWindowTest, EveryToastIsFullyVisibleOnceItHasOpened) {
  // Alpha and scale are compared exactly, so the tweens have to end on their targets and not
  // merely near them.
  const auto visible = [this] {
    const engine::SceneObject& object = toast_->sceneObject();
    return object.IsActiveInTree() && engine::FadeGroup::EffectiveAlpha(object) == 1.0f &&
           object.localScale() == engine::Vec3::One();
  };
  MsgTipWindow::Show("first");
  RunTo(0.5f);
  EXPECT_TRUE(visible());
  RunTo(2.5f);
  ASSERT_FALSE(toast_->sceneObject().IsActiveSelf());

  MsgTipWindow::Show("after a full close");
  RunTo(3.0f);
  EXPECT_TRUE(visible());

  // Shown at 2.5 s, the toast closes on this very frame: hasOpen has dropped while the object is
  // still active, which is the moment for a message to cut the fade short.
  RunTo(4.5f);
  ASSERT_FALSE(toast_->hasOpen);
  ASSERT_TRUE(toast_->sceneObject().IsActiveSelf()) << "the fade-out runs";
  MsgTipWindow::Show("during the fade-out");
  RunTo(5.0f);
  EXPECT_TRUE(visible());
}

TEST_F(MsgTipWindowTest, MessagesAreShownAsWritten) {
  // Braces and percent signs would be changed or rejected if the message were used as a format
  // string; the empty text must replace the one before it as well.
  for (const std::string text : {"{0} coins {", "}{{", "100% {1}", ""}) {
    MsgTipWindow::Show(text);
    EXPECT_EQ(Shown(), text);
  }
}

TEST_F(MsgTipWindowTest, WithoutAnAnimatorTheWaitStillRuns) {
  // With the animator gone there is no trigger to look at, so only the close at 1.5 + 0.5 s shows
  // that the timing does not depend on it.
  toast_->mMsgTipArtWin->m_anim.Reset();
  MsgTipWindow::Show("plain");
  RunTo(2.0f - kFrame);
  EXPECT_TRUE(toast_->hasOpen);
  RunTo(2.0f);
  EXPECT_FALSE(toast_->hasOpen);
}

class MsgTipWindowMissing : public windowtest::WindowTest {};

// This fixture sets no shipped assets, and the asset root made here holds no toast template, so
// Show() has to cope without an instance.
TEST_F(MsgTipWindowMissing, WithoutATemplateShowLogsAndDoesNothing) {
  testsupport::AssetRoot empty("no-toast");
  engine::LogCapture log;
  MsgTipWindow::Show("lost");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "MsgTipWindow: no toast to show \"lost\""));
}
