/*
 * Exercises a window that shows a short text for a given time when an event asks for it. Flash
 * broadcasts the event, Run advances the game clock in whole frames, and Shown reads whether the
 * text's parent object is active. The window reacts only while it is open.
 */
#include <gtest/gtest.h>

#include "features/FeatureFixture.h"
#include "features/windows/FlashTxtWindow.h"
#include "framework/events/EventManager.h"

namespace {

// A power of two, so that the timer's sums are exact.
constexpr float kFrame = 0.0625f;

}  // namespace

class FlashTxtWindowTest : public FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    flash = FlashTxtWindow::Instance();
    ASSERT_NE(flash, nullptr);
    ASSERT_NE(flash->mFlashTxtArtWin, nullptr);
  }

  bool Shown() const { return flash->mFlashTxtArtWin->mTxtParent->IsActiveSelf(); }
  static void Flash(const char* text, bool show, float secs) {
    Pebblekit::EventManager::Broadcast(LGFlashTxt(text, show, secs));
  }
  void Run(float seconds) { Frames(static_cast<int>(seconds / kFrame), kFrame); }

  FlashTxtWindow* flash = nullptr;
};

TEST_F(FlashTxtWindowTest, AFlashShowsItsTextForItsSecondsOfGameTime) {
  EXPECT_FALSE(Shown()) << "hidden from the start";
  FlashTxtWindow::OpenWindow();
  Flash("Combo {2}!", true, 1.5f);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(flash->mFlashTxtArtWin->mTxt->text(), "Combo {2}!");
  // Stops after 23 of the 24 frames, so the text must go with exactly the last one.
  Run(1.5f - kFrame);
  EXPECT_TRUE(Shown());
  Run(kFrame);
  EXPECT_FALSE(Shown());

  // The timer stands still while the clock does.
  Flash("paused", true, 0.5f);
  engine::Time::SetClockRate(0.0f);
  // Sixteen frames run here, but game time does not advance, so the full 0.5 s is still due
  // afterwards.
  Run(1.0f);
  EXPECT_TRUE(Shown());
  engine::Time::SetClockRate(1.0f);
  Run(0.5f);
  EXPECT_FALSE(Shown());
}

TEST_F(FlashTxtWindowTest, ALaterFlashRestartsTheTimerAndAHideRequestHidesAtOnce) {
  FlashTxtWindow::OpenWindow();
  Flash("one", true, 1.5f);
  Run(1.0f);
  Flash("two", true, 1.5f);
  // Now 2 s after the first flash, which would have ended at 1.5 s, but only 1 s into the second.
  Run(1.0f);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(flash->mFlashTxtArtWin->mTxt->text(), "two");
  Run(0.5f);
  EXPECT_FALSE(Shown());

  Flash("three", true, 5.0f);
  Flash("", false, 0.0f);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(flash->mIsFlash);
}

TEST_F(FlashTxtWindowTest, OnlyAnOpenWindowListens) {
  Flash("closed", true, 1.0f);
  EXPECT_FALSE(Shown());
  FlashTxtWindow::OpenWindow();
  flash->CloseWindow();
  Flash("closed again", true, 1.0f);
  EXPECT_FALSE(Shown());
}
