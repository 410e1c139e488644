/*
 * Opens the no-ads window over different ownership states and checks its buttons, its time label
 * and its reaction to a purchase. The window takes its state from the no-ads manager, so each test
 * starts the manager before it calls Open. Label updates need frames to be stepped as well as the
 * fake clock to be moved, whereas a purchase event reaches the open window directly.
 */
#include "monetisation/NoAdWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "framework/util/Util.h"
#include "monetisation/MonetisationFixture.h"
#include "shell/events/ShopEvents.h"

namespace {

class NoAdWindowTest : public montest::MonetisationTest {
 protected:
  NoAdWindow& Open() {
    NoAdWindow::OpenWindow();
    NoAdWindow* window = NoAdWindow::Instance();
    EXPECT_NE(window, nullptr);
    EXPECT_NE(window->mNoAdArtWin, nullptr);
    return *window;
  }
  static TQArt::NoAdArtWin& Art(const NoAdWindow& window) { return *window.mNoAdArtWin; }
};

TEST_F(NoAdWindowTest, TheProductButtonsFollowWhatIsOwned) {
  struct Case {
    std::string name;
    bool forever;
    int timedSecs;
    bool tmpInteractable;
    bool foreverInteractable;
  };
  // A timed period blocks only the timed product, while permanent ownership blocks both, with or
  // without an end time.
  const std::vector<Case> cases = {
      {"nothing owned", false, 0, true, true},
      {"timed", false, 3725, false, true},
      {"forever without an end time", true, 0, false, false},
      {"forever and timed", true, 3725, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Store().DeleteAll();
    NoAdMgr& noAds = StartNoAds();
    if (c.forever) noAds.NoAd();
    if (c.timedSecs > 0) noAds.IncNoAdForSecs(c.timedSecs);
    NoAdWindow& window = Open();
    EXPECT_EQ(Art(window).btnTmpNoAd->interactable(), c.tmpInteractable);
    EXPECT_EQ(Art(window).btnForeverNoAd->interactable(), c.foreverInteractable);
    EXPECT_FALSE(Art(window).btnRestore->sceneObject().IsActiveSelf());
    EXPECT_EQ(Art(window).txtForeverNoAdPrice->text(), "-");
    // The time left takes the place of the dash only for a purely timed period; permanent
    // ownership keeps the dash even with 3725 s still running.
    EXPECT_EQ(Art(window).txtTmpNoAdPrice->text(),
              c.timedSecs > 0 && !c.forever ? Util::GetTimeDesc(3725.0f, true) : "-");
    window.CloseWindow();
    // Gives the closing window half a second of frames before the next case opens it again.
    player.Step(0.5f);
  }
}

TEST_F(NoAdWindowTest, TheTimeLeftRefreshesTwiceASecondWhileShown) {
  NoAdMgr& noAds = StartNoAds();
  noAds.IncNoAdForSecs(100);
  NoAdWindow& window = Open();
  const std::string atOpen = Art(window).txtTmpNoAdPrice->text();
  // The wall clock moves by 30 s at once, but the label follows frame time. The first 0.25 s
  // changes nothing, the second completes the half second, and the label then shows 100 - 30 = 70
  // s.
  clock.Advance(30);
  player.Step(0.25f);
  EXPECT_EQ(Art(window).txtTmpNoAdPrice->text(), atOpen);
  player.Step(0.25f);
  EXPECT_EQ(Art(window).txtTmpNoAdPrice->text(), Util::GetTimeDesc(70.0f, true));

  // The period ends while shown: both products are offered again.
  clock.Advance(100);
  player.Step(0.5f);
  EXPECT_EQ(Art(window).txtTmpNoAdPrice->text(), "-");
  EXPECT_TRUE(Art(window).btnTmpNoAd->interactable());
}

TEST_F(NoAdWindowTest, PurchasesStartNowhereAndASuccessFromAStoreRefreshesTheWindow) {
  NoAdMgr& noAds = StartNoAds();
  NoAdWindow& window = Open();
  Art(window).btnTmpNoAd->onClick.Invoke();
  Art(window).btnForeverNoAd->onClick.Invoke();
  Art(window).btnRestore->onClick.Invoke();
  player.Step(0.5f);
  EXPECT_FALSE(noAds.IsNoAd());

  Pebblekit::EventManager::Broadcast(LGEventPurchaseSuccess("noadsplus"));
  // No frame is stepped after the broadcast, so the event itself has to refresh the buttons.
  EXPECT_FALSE(Art(window).btnForeverNoAd->interactable());

  Art(window).btnClose->onClick.Invoke();
  EXPECT_FALSE(window.hasOpen);
}

}  // namespace
