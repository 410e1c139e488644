/*
 * Opens the real main screen from the asset directory and checks which widgets show, how the bars
 * fill and what the buttons open. FakeLinks stands in for the other screens: tests set its fields
 * to control what the window reads, and it records the calls the window makes. Widget state
 * follows a refresh, so a test changes a value, calls LogicUpdate or FixedLogicUpdate and then
 * looks at the art. A few changes arrive through events and show without one. The last test builds
 * its own small scene for the income images.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Resources.h"
#include "framework/events/EventManager.h"
#include "park/BoostFixture.h"
#include "park/model/FactoryMgr.h"
#include "park/ui/MainScreenLinks.h"
#include "park/ui/IncomePerSecs.h"
#include "park/ui/MainWindow.h"
#include "shell/events/BoostEvents.h"
#include "ui/window/WindowMgr.h"

using Tidewell::BuffType;
using Tidewell::MainWindow;

namespace {

class FakeLinks final : public Tidewell::IMainScreenLinks {
 public:
  int guide = 0;
  bool taskReady = false;
  int spins = 0;
  // Indexed by the value of FlyRewardType. The times stay as set and do not count down, so a test
  // decides how long a reward lasts.
  float flyTimes[5] = {};
  // Window names, "fly" and "close" entries share one list, which keeps the order of the calls
  // across the three methods.
  std::vector<std::string> opened;
  std::vector<int> guides;
  int mCurGuideIndex() const override { return guide; }
  void TriggerGuide(int step) override { guides.push_back(step); }
  bool FirstTaskCanUp() const override { return taskReady; }
  int mSpinNum() const override { return spins; }
  float FlyBtnLeftTime(FlyRewardType type) const override { return flyTimes[static_cast<int>(type)]; }
  void CloseFlyBtn(FlyRewardType type) override { opened.push_back("close " + engine::EnumName(type)); }
  void OpenFlyReward(FlyRewardType type) override { opened.push_back("fly " + engine::EnumName(type)); }
  void OpenWindow(std::string_view name) override { opened.emplace_back(name); }
};

class MainWindowTest : public BoostTest {
 protected:
  MainWindowTest() {
    engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR);
    WindowMgr::Instance().RegUIPath("Tidewell/UI");
    // The links have to be in place before EnterPark opens the window that uses them.
    Tidewell::MainScreenLinks::Install(&links);
    LoadTables(parktest::kThreeParks);
    EnterPark(1);
  }
  // The template cache is static, so clearing it keeps loaded templates from reaching the next
  // test.
  ~MainWindowTest() override { engine::Template::ClearCache(); }

  // A start in the park with this ID, with the main screen open.
  void EnterPark(int id) {
    // Written before the start, because the current park is chosen from this key as the parks
    // start.
    Store().SetInt("Fac_CurFacID", id);
    // On a later call the old window is closed before Restart replaces the parks. On the first
    // call there is no instance yet, so nothing is closed and StartParks is used.
    if (Tidewell::FactoryDataMgr::Instance()) WindowMgr::Instance().CloseWindow<MainWindow>();
    Tidewell::FactoryDataMgr& parks = Tidewell::FactoryDataMgr::Instance() ? Restart() : StartParks();
    Tidewell::FactoryMgr::Instance().RegFactory(&parks);
    MainWindow::OpenWindow();
    // One update brings the widgets in line with the park just entered.
    Window().LogicUpdate();
  }

  static MainWindow& Window() { return *MainWindow::Instance(); }
  static TQArt::NibMainArtWin& Art() { return *Window().mArtWin; }
  // Tests the object's own flag, so a hidden parent does not make a widget count as hidden.
  static bool Shown(const engine::Component* widget) { return widget->sceneObject().IsActiveSelf(); }
  static bool Shown(const engine::SceneObject* object) { return object->IsActiveSelf(); }

  FakeLinks links;
};

TEST_F(MainWindowTest, ParkButtonsFollowTheCurrentPark) {
  struct Case {
    int park;
    bool skins, box, vaults, next;
  };
  // Skins and the box begin in park 2 and vaults in park 3, where the next button goes because no
  // park follows.
  const Case cases[] = {{1, false, false, false, true}, {2, true, true, false, true}, {3, true, true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.park);
    EnterPark(c.park);
    EXPECT_EQ(Shown(Art().btnEquip.Get()), c.skins);
    EXPECT_EQ(Shown(Art().btnBox.Get()), c.box);
    EXPECT_EQ(Shown(Art().btnVault.Get()), c.vaults);
    EXPECT_EQ(Shown(Art().btnNext.Get()), c.next);
  }
  // Still in park 3, where the box button was showing a moment ago.
  Tidewell::FactoryDataMgr::Instance()->CurFactoryInfo()->SetOpenBox(true);
  Window().LogicUpdate();
  EXPECT_FALSE(Shown(Art().btnBox.Get()));
}

TEST_F(MainWindowTest, TheTutorialPointerShowsInTheSecondParkAtStepFive) {
  struct Case {
    int park;
    int step;
    bool shown;
  };
  const Case cases[] = {{2, 5, true}, {2, 4, false}, {1, 5, false}, {3, 5, false}};
  for (const Case& c : cases) {
    // Park and step in one number: 25 is park 2 at step 5.
    SCOPED_TRACE(c.park * 10 + c.step);
    EnterPark(c.park);
    // Set after EnterPark has already refreshed the window, so another update is needed.
    links.guide = c.step;
    Window().LogicUpdate();
    EXPECT_EQ(Shown(Art().mFinger.Get()), c.shown);
  }
  // The guide is still at step 5 from the last case. The button both opens the box window and
  // triggers that step.
  EnterPark(2);
  Window().OnBtnBox();
  EXPECT_EQ(links.opened, (std::vector<std::string>{"FreeBoxWindow"}));
  EXPECT_EQ(links.guides, (std::vector<int>{5}));
}

TEST_F(MainWindowTest, BuffBarsFillWithTheirRemainingShare) {
  struct Case {
    BuffType type;
    std::int64_t secs;
    bool forever;
    float fill;
    bool label;
  };
  // A full bar is 1200 seconds for Profit_2 and 300 for Profit_5, so 600 and 150 each fill half.
  // 5000 seconds stops at a full bar, and a buff without end fills the bar but shows no time
  // label.
  const Case cases[] = {{BuffType::Profit_2, 600, false, 0.5f, true},
                        {BuffType::Profit_2, 5000, false, 1.0f, true},
                        {BuffType::Profit_5, 150, false, 0.5f, true},
                        {BuffType::Profit_2, 0, true, 1.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secs);
    Tidewell::BuffInfo& buff = Buffs().BuffOfType(c.type);
    // Two types share the buff objects across four cases, so each case first clears what an
    // earlier one may have left.
    buff.mIsForever->SetVal(c.forever);
    buff.mEndTime->SetVal(0);
    if (!c.forever) Buffs().OpenProfitBuffOfType(c.type, c.secs);
    Window().FixedLogicUpdate();
    TQArt::TimeProgressArtView& bar =
        *(c.type == BuffType::Profit_2 ? Art().mProfitTopBuffView : Art().mProfitTopBuffViewX5).Get();
    EXPECT_TRUE(Shown(&bar));
    EXPECT_FLOAT_EQ(bar.imgProgress->fillLevel(), c.fill);
    EXPECT_EQ(Shown(bar.txtLeftTime.Get()), c.label);
    buff.mIsForever->SetVal(false);
    buff.mEndTime->SetVal(0);
    Window().FixedLogicUpdate();
    EXPECT_FALSE(Shown(&bar));
  }
  // Without a type the time goes to the Profit_2 bar.
  Buffs().OpenProfitBuff(600);
  Window().FixedLogicUpdate();
  EXPECT_EQ(Art().mProfitTopBuffView->txtLeftTime->text(), "10:00");
}

TEST_F(MainWindowTest, TheBoostBarCountsDownAndItsButtonHidesWhileItRuns) {
  links.flyTimes[static_cast<int>(FlyRewardType::Boost)] = 30.0f;
  Window().FixedLogicUpdate();
  EXPECT_TRUE(Shown(Art().btnBoost.Get()));
  EXPECT_FALSE(Shown(Art().mSpeedTopBuffView.Get()));
  // The button hides at once, with no refresh between this call and the check.
  Buffs().OpenBoost();
  EXPECT_FALSE(Shown(Art().btnBoost.Get()));
  // Leaves 45.5 of 60 seconds, a fill of about 0.758; the label drops the half second and reads
  // 00:45.
  Run(14.5f);
  Window().FixedLogicUpdate();
  EXPECT_TRUE(Shown(Art().mSpeedTopBuffView.Get()));
  EXPECT_NEAR(Art().mSpeedTopBuffView->imgProgress->fillLevel(), 45.5f / 60.0f, 1e-3f);
  EXPECT_EQ(Art().mSpeedTopBuffView->txtLeftTime->text(), "00:45");
  // The side button shows again at the next refresh while its flying-reward time runs.
  EXPECT_TRUE(Shown(Art().btnBoost.Get()));
}

TEST_F(MainWindowTest, SideButtonsAndTheSpinButtonShowOnlyWithTimeOrSpinsLeft) {
  struct Case {
    float secs;
    bool shown;
  };
  // Zero and negative times hide the button, while half a second is enough to show it. The last
  // case stays in effect, and the label check after the loop reads its 90 seconds as 01:30.
  const Case cases[] = {{0.0f, false}, {-3.0f, false}, {0.5f, true}, {90.0f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secs);
    links.flyTimes[static_cast<int>(FlyRewardType::Coin)] = c.secs;
    Window().FixedLogicUpdate();
    EXPECT_EQ(Shown(Art().btnCoins.Get()), c.shown);
  }
  EXPECT_EQ(Art().btnCoins->txtLeftTime->text(), "01:30");
  EXPECT_FALSE(Shown(Art().btnSpin.Get()));
  links.spins = 1;
  Window().FixedLogicUpdate();
  EXPECT_TRUE(Shown(Art().btnSpin.Get()));
}

TEST_F(MainWindowTest, ButtonsOpenTheirScreensAndHintsFollowTheTasks) {
  Art().btnShop->onClick.Invoke();
  Art().btnUpgrade->onClick.Invoke();
  Art().btnNext->onClick.Invoke();
  // A side button wraps an inner button that takes the click, and it opens a reward, not a window.
  Art().btnCoins->btnMain->onClick.Invoke();
  EXPECT_EQ(links.opened,
            (std::vector<std::string>{"PurchaseWindow", "UpgradeValsWindow", "EnterNewFactoryWindow", "fly Coin"}));
  EXPECT_FALSE(Shown(Art().goUpgradeHint.Get()));
  links.taskReady = true;
  // The hint is refreshed by the coin event itself, without a window update.
  Pebblekit::EventManager::Broadcast(LGCoinOptChange{});
  EXPECT_TRUE(Shown(Art().goUpgradeHint.Get()));
  // Closing must detach the click handlers: the art can still be reached and clicked, but nothing
  // may open.
  WindowMgr::Instance().CloseWindow<MainWindow>();
  links.opened.clear();
  Art().btnShop->onClick.Invoke();
  EXPECT_TRUE(links.opened.empty());
}

TEST(MainWindowFill, FillsStayWithinZeroAndOne) {
  struct Case {
    double remaining, max;
    float fill;
  };
  // 5000 / 1200 is above 4 and is cut to 1, and a negative remainder gives 0. A maximum of zero or
  // less gives 0 as well, so nothing is divided by it.
  const Case cases[] = {{600, 1200, 0.5f}, {5000, 1200, 1.0f}, {-5, 300, 0.0f}, {10, 0, 0.0f}, {10, -1, 0.0f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(MainWindow::FillOf(c.remaining, c.max), c.fill) << c.remaining;
}

}  // namespace

namespace {

TEST_F(BoostTest, IncomeImagesShowOnePerIdAndDrawOnlyTheChosenOne) {
  engine::SceneObject& container = engine::SceneObject::Create("Incomes");
  // IncomePerSecs takes its images and texts from the container's children, so three children give
  // three slots.
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject& child = engine::SceneObject::Create("Income");
    child.SetParent(&container, false);
    child.AddComponent<engine::Image>();
    engine::SceneObject& label = engine::SceneObject::Create("Label");
    label.SetParent(&child, false);
    label.AddComponent<engine::Text>();
  }
  IncomePerSecs incomes(container);
  ASSERT_EQ(incomes.mTexts.size(), 3u);
  EXPECT_TRUE(incomes.mTexts[2]);
  struct Case {
    std::vector<int> ids;
    std::vector<bool> shown, drawn;
    bool warned;
  };
  // IDs fill the slots in order, and 7 is the chosen one. In the first case it is in the second
  // slot, and the third slot is hidden. In the second case it is in the first slot, and the fourth
  // ID has no slot, which causes the warning.
  const Case cases[] = {{{5, 7}, {true, true, false}, {false, true, true}, false},
                        {{7, 5, 9, 11}, {true, true, true}, {true, false, false}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ids.size());
    engine::LogCapture log;
    // The same object serves both cases, so the second one must also bring back the slot the first
    // one hid.
    incomes.SetData(7, c.ids);
    for (std::size_t j = 0; j < 3; ++j) {
      EXPECT_EQ(incomes.mImages[j]->sceneObject().IsActiveSelf(), c.shown[j]) << j;
      // The drawn state of a hidden slot is left unchecked.
      if (c.shown[j]) {
        EXPECT_EQ(incomes.mImages[j]->enabled(), c.drawn[j]) << j;
      }
    }
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "ignored"), c.warned);
  }
}

}  // namespace
