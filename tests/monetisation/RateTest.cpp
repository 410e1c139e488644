/*
 * Follows the rating prompt from the request through the window to the rating plug-in. The manager
 * decides whether the window opens and stores that it was shown, and the window's Yes button leads
 * to a call that the simulated Android bridge records. A closed window is given half a second of
 * frames before it is asked for again.
 */
#include "monetisation/rate/RateMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/AndroidBridge.h"
#include "engine/services/SimulatorSettings.h"
#include "monetisation/MonetisationFixture.h"
#include "monetisation/rate/RateWindow.h"
#include "park/model/ParkSeams.h"

namespace {

class RateTest : public montest::MonetisationTest {
 protected:
  RateTest() { engine::AndroidBridge::Reset(); }

  static bool Shown() {
    RateWindow* window = RateWindow::Instance();
    // Also false when the window has no instance yet, as before the first prompt.
    return window && window->hasOpen;
  }
  void CloseAndSettle() {
    RateWindow::Instance()->CloseWindow();
    player.Step(0.5f);
  }

  // Created once the base fixture is complete, so the data manager and the window path are already
  // set up.
  RateMgr& rate = RateMgr::Create();
};

TEST_F(RateTest, ThePromptOpensOnceUnforcedAndEveryTimeForcedStoringThatItWasShown) {
  EXPECT_FALSE(rate.mIsShowRateWindow());
  rate.TryShowRateWindow(false);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Store().GetInt("RateMgr_IsShowRateWindow"), 1);
  CloseAndSettle();

  // The flag stored by the first prompt turns this unforced request away; a forced one ignores it.
  rate.TryShowRateWindow(false);
  EXPECT_FALSE(Shown());
  // The park model asks forced, through its seam.
  Tidewell::ParkSeams::Rate().TryShowRateWindow(true);
  EXPECT_TRUE(Shown());
}

TEST_F(RateTest, YesHandsOverToTheRatingPlugInAndNoJustCloses) {
  rate.TryShowRateWindow(true);
  RateWindow::Instance()->mRateArtWin->btnNo->onClick.Invoke();
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(engine::AndroidBridge::Calls().empty());
  player.Step(0.5f);

  rate.TryShowRateWindow(true);
  RateWindow::Instance()->mRateArtWin->btnYes->onClick.Invoke();
  EXPECT_FALSE(Shown());
  // Comparing the whole list shows that exactly one call was made and that the earlier No added
  // none.
  EXPECT_EQ(engine::AndroidBridge::Calls(), std::vector<std::string>{"com.aar.rate.RateUtils.ShowRate"});
}

TEST_F(RateTest, AnAppWithoutTheRatingPlugInLogsItAndGoesOn) {
  // Makes the simulated bridge treat the rating class as missing. The click then has to end in a
  // logged error, with the window closed all the same.
  engine::SimulatorSettings::SetSection("androidBridge",
                                        {{"missingClasses", {std::string(engine::AndroidBridge::RateClass)}}});
  engine::LogCapture log;
  rate.TryShowRateWindow(true);
  RateWindow::Instance()->mRateArtWin->btnYes->onClick.Invoke();
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RateMgr ShowRate"));
}

}  // namespace
