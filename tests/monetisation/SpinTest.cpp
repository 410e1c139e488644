/*
 * Follows the prize wheel from its slot table to the payout. Tests load slot rows as text and then
 * create the spin manager, which adds up the weights; most go on to open the window and start a
 * spin by the button or directly. The draw is settled by the manager, the wheel turns for about
 * three seconds of stepped time, and the reward and its flying icons come after that. Money is
 * read from the wallet, and flights from the fixture's event recorder.
 */
#include "monetisation/spin/SpinWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/refdata/BaseRefDataMgr.h"
#include "framework/refdata/D2TableMgr.h"
#include "monetisation/FlySpinFixture.h"
#include "monetisation/spin/SpinMgr.h"
#include "park/ui/MainScreenLinks.h"

namespace {

using montest::FlySpinTest;
using Strings = std::vector<std::string>;

// The angle in [0, 360).
float Wrapped(float degrees) {
  // fmod keeps the sign of its input, so a negative angle needs one more turn: -225 stays -225 and
  // becomes 135.
  const float wrapped = std::fmod(degrees, 360.0f);
  return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

class SpinTest : public FlySpinTest {
 protected:
  static void LoadSpins(const std::string& rows) {
    D2TableMgr::LoadByTable(RefSpin::cacheMap,
                            D2TableMgr::LoadTableByText("spin", "spin\nIndex\tRewardType\tValue\tProbability\n" + rows, 2, 3));
  }
  SpinWindow& Open() {
    SpinWindow::OpenWindow();
    SpinWindow* window = SpinWindow::Instance();
    // An ASSERT returns without a value and so cannot be used in a function that returns a
    // reference.
    EXPECT_NE(window, nullptr);
    return *window;
  }
  static TQArt::AdTicketBtnArtView& Ticket(SpinWindow& window) { return *window.mSpinArtWin->btnSpin; }
  static engine::SceneObject& Wheel(SpinWindow& window) { return *window.mSpinArtWin->spinParent; }
};

// The indices are out of order and differ from the values, so a draw or lookup that used the
// position or the value would show. The weights 10 + 30 + 0 + 60 make 100, so each weight is also
// a percentage.
TEST_F(SpinTest, TheDrawFollowsTheWeightsInTableOrderAndNeverPicksAWeightOfZero) {
  LoadSpins("7\tDiamond\t1\t10\n3\tDiamond\t2\t30\n9\tDiamond\t3\t0\n5\tDiamond\t4\t60\n");
  SpinMgr& spins = SpinMgr::Create();
  EXPECT_EQ(spins.totalProbability(), 100);
  // A fixed seed makes the run repeatable. Over 20000 draws the standard deviation of a share is
  // at most about 0.0035, so the tolerances are more than four deviations wide.
  engine::Random::Seed(2199032);
  std::map<int, int> drawn;
  for (int i = 0; i < 20000; ++i) ++drawn[spins.GetSpinIndex()];
  EXPECT_EQ(drawn.count(9), 0u);
  EXPECT_NEAR(drawn[7] / 20000.0, 0.1, 0.01);
  EXPECT_NEAR(drawn[3] / 20000.0, 0.3, 0.015);
  EXPECT_NEAR(drawn[5] / 20000.0, 0.6, 0.015);
  EXPECT_EQ(spins.GetSpinInfo(3)->refSpin->Value, 2);
  // 4 is a Value in the table but no Index, so the lookup gives null.
  EXPECT_EQ(spins.GetSpinInfo(4), nullptr);
}

TEST_F(SpinTest, TheOneFreeSpinOfAnInstallThenAnAdOrNothing) {
  LoadSpins("1\tDiamond\t5\t1\n");
  SpinMgr& spins = SpinMgr::Create();
  EXPECT_EQ(Tidewell::MainScreenLinks::Get().mSpinNum(), 1);
  SpinWindow& window = Open();
  EXPECT_EQ(Ticket(window).mTxtTicket->text(), "FREE 1");
  EXPECT_FALSE(window.mBtnSpin->mADActived());

  Ticket(window).mBtnMain->onClick.Invoke();
  // The free spin is taken and saved at the click, before the wheel has stopped and paid.
  EXPECT_EQ(Store().GetInt("Fac_SpinADFreeNum"), 0);
  EXPECT_FALSE(Ticket(window).mBtnMain->interactable());
  Run(3.1f);
  EXPECT_DOUBLE_EQ(coins->mDiamond(), 5.0);
  // No spins left and no ad: disabled with "FREE".
  EXPECT_EQ(Ticket(window).mTxtTicket->text(), "FREE");
  EXPECT_FALSE(Ticket(window).mBtnMain->interactable());

  SetAdLoaded(true);
  // The test asks for the redraw itself after changing the ad state, so it does not depend on when
  // the window would next look.
  window.RefreshBtn();
  EXPECT_TRUE(window.mBtnSpin->mADActived());
  EXPECT_TRUE(Ticket(window).mBtnMain->interactable());
  Ticket(window).mBtnMain->onClick.Invoke();
  EarnReward();
  EXPECT_TRUE(window.IsSpinning());
  // A spin paid by an ad leaves the count at 0 and does not push it below.
  EXPECT_EQ(spins.mSpinNum(), 0);
}

// The time warp pays 600 s x 3 coins = 1800. Icons follow the amount up to 20: 5 diamonds fly as
// 5, while 1800 coins and 1000 points both fly as 20.
TEST_F(SpinTest, EachSlotKindPaysItsValueAndFliesACappedNumberOfIcons) {
  struct Case {
    const char* row;
    double coins;
    double diamonds;
    double biz;
    std::string flight;
  };
  const Case cases[] = {
      {"1\tTimeWarp\t600\t1\n", 1800.0, 0.0, 0.0, "Coin x20"},
      {"1\tDiamond\t5\t1\n", 0.0, 5.0, 0.0, "Diamond x5"},
      {"1\tBizPoint\t1000\t1\n", 0.0, 0.0, 1000.0, "Biz x20"},
  };
  income.perSec = 3.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // Clears saved values and rows before the managers are created again, so no balance or slot
    // carries over. The coins pointer must follow the new wallet, as Create replaces the old one.
    Store().DeleteAll();
    RefSpin::Reset();
    LoadSpins(c.row);
    SpinMgr::Create();
    coins = &Tidewell::CoinMgr::Create();
    SpinWindow& window = Open();
    events.seen.clear();
    window.StartSpin();
    Run(3.1f);
    EXPECT_DOUBLE_EQ(coins->mCoin(), c.coins);
    EXPECT_DOUBLE_EQ(coins->mDiamond(), c.diamonds);
    EXPECT_DOUBLE_EQ(coins->mBiz(), c.biz);
    EXPECT_EQ(events.seen, Strings{c.flight});
    window.CloseWindow();
    Run(0.5f);
  }
}

TEST_F(SpinTest, TheWheelEndsWithTheWonSlotAtZeroAndIgnoresClicksWhileItTurns) {
  std::string rows;
  // Slot 4 alone has a weight, which makes the draw certain; its value equals its index, so a
  // payout of 4 names the slot.
  for (int i = 1; i <= 8; ++i) rows += engine::Culture::Format("{0}\tDiamond\t{0}\t{1}\n", i, i == 4 ? 1 : 0);
  LoadSpins(rows);
  SpinMgr& spins = SpinMgr::Create();
  SpinWindow& window = Open();
  ASSERT_EQ(window.viewList.size(), 8u);
  // Eight slots share the circle at 360 / 8 = 45 degrees, laid out in the negative direction from
  // 0.
  for (std::size_t i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(window.viewList[i].angle, -45.0f * static_cast<float>(i));
  EXPECT_EQ(window.viewList[3].mSpinItemArtView->txtCount->text(), "4");

  Ticket(window).mBtnMain->onClick.Invoke();
  Run(1.0f);
  // A second click and the close button do nothing while the wheel turns.
  window.OnSpinClick(false);
  window.mSpinArtWin->btnClose->onClick.Invoke();
  EXPECT_TRUE(window.hasOpen);
  Run(2.1f);
  EXPECT_FALSE(window.IsSpinning());
  // Slot 4 is the fourth view, at -3 x 45 = -135, so the wheel must stop at +135 to bring it to
  // zero. Whole turns are wrapped away first.
  EXPECT_NEAR(Wrapped(Wheel(window).localEulerAngles().z), 135.0f, 0.01f);
  EXPECT_DOUBLE_EQ(coins->mDiamond(), 4.0);
  EXPECT_EQ(spins.mSpinNum(), 0);
  window.mSpinArtWin->btnClose->onClick.Invoke();
  EXPECT_FALSE(window.hasOpen);
}

// The one slot has weight 0, so there is nothing to draw. The refusal must come before the free
// spin is taken, and the button must stay usable.
TEST_F(SpinTest, AWheelWithoutSlotsRefusesToSpinAndTakesNothing) {
  LoadSpins("1\tDiamond\t5\t0\n");
  engine::LogCapture log;
  SpinMgr& spins = SpinMgr::Create();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refdata/spin has no slot with a weight"));
  SpinWindow& window = Open();
  Ticket(window).mBtnMain->onClick.Invoke();
  EXPECT_FALSE(window.IsSpinning());
  EXPECT_EQ(spins.mSpinNum(), 1);
  EXPECT_TRUE(Ticket(window).mBtnMain->interactable());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SpinWindow: no slot to draw"));
}

TEST_F(SpinTest, TheShippedWheelHasEightPayingSlots) {
  BaseRefDataMgr::LoadTableNow(RefSpin::cacheMap, "");
  SpinMgr& spins = SpinMgr::Create();
  ASSERT_EQ(spins.infoList().size(), 8u);
  EXPECT_GT(spins.totalProbability(), 0);
  for (const SpinInfo& info : spins.infoList()) {
    SCOPED_TRACE(info.refSpin->Index);
    const RewardType type = info.refSpin->RewardType;
    EXPECT_TRUE(type == RewardType::TimeWarp || type == RewardType::Diamond || type == RewardType::BizPoint);
    EXPECT_GT(info.refSpin->Value, 0);
    // A slot of weight 0 would take up room on the wheel but never be drawn.
    EXPECT_GT(info.refSpin->Probability, 0);
  }
  EXPECT_EQ(Open().viewList.size(), spins.infoList().size());
}

}  // namespace
