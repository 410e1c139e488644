/*
 * Follows a flyer from its choice of reward and its path across the screen to the claim window and
 * the payout. SendFlyer pushes the FlyMgr timer to its limit, the wrapper window picks a kind and
 * moves the flyer, and a tap opens FlyRewardWindow, where accepting leads to a payout and
 * declining leaves a side button. The wrapper has to be open before a flyer is sent, so the
 * fixture opens it first.
 */
#include "monetisation/fly/FlyWrapperWindow.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "framework/refdata/D2TableMgr.h"
#include "park/economy/RefVault.h"
#include "park/economy/VaultMgr.h"
#include "monetisation/FlySpinFixture.h"
#include "monetisation/fly/FlyRewardWindow.h"
#include "park/model/ParkSeams.h"
#include "park/ui/MainScreenLinks.h"

namespace {

using montest::FlySpinTest;
using Strings = std::vector<std::string>;

class FlyWindowsTest : public FlySpinTest {
 protected:
  FlyWindowsTest() {
    // Rules out the AddHero kind, so it cannot turn up among the candidates or as the random pick.
    Tidewell::ParkSeams::Fly().SetCheckAddHero([] { return false; });
    FlyWrapperWindow::OpenWindow();
    wrapper = FlyWrapperWindow::Instance();
  }

  // Sends a flyer out now.
  void SendFlyer() {
    // Filling the timer up makes the very next frame send the flyer, which saves running a whole
    // minute.
    fly.curShowFlyTime = static_cast<float>(dataMgr->MaxShowFlyTime);
    Run(0.1f);
  }
  engine::SceneObject& Flyer() { return *wrapper->mFlyWrapperArtWin->mFlyRewardTrans; }
  FlyRewardWindow& Claim() { return *FlyRewardWindow::Instance(); }

  FlyMgr& fly = FlyMgr::Create();
  FlyWrapperWindow* wrapper = nullptr;
};

// A kind is left out while its buff is running. With boost and profit both active the default list
// shrinks to Coin, and a list holding only Boost becomes empty, so no flyer leaves.
TEST_F(FlyWindowsTest, TheFlyerCarriesOnlyKindsThatMayFlyAndStaysHomeWhenNoneMay) {
  struct Case {
    const char* name;
    std::vector<FlyRewardType> designer;
    bool boost;
    bool profit;
    std::vector<FlyRewardType> candidates;
  };
  const std::vector<Case> cases = {
      {"default list", dataMgr->FlyRewardTypes, false, false,
       {FlyRewardType::Boost, FlyRewardType::Coin, FlyRewardType::Profit}},
      {"boost and profit running", dataMgr->FlyRewardTypes, true, true, {FlyRewardType::Coin}},
      {"only boost, running", {FlyRewardType::Boost}, true, false, {}},
  };
  SetAdLoaded(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dataMgr->FlyRewardTypes = c.designer;
    // Buffs are not ended between rows, so the row that needs none has to come first.
    if (c.boost) buffs->OpenBoost();
    if (c.profit) buffs->OpenProfitBuff(60);
    // Starts out filled on purpose: the last row expects an empty list, so CandidateTypes must
    // clear what it is given.
    std::vector<FlyRewardType> candidates{FlyRewardType::Coin};
    FlyWrapperWindow::CandidateTypes(candidates);
    EXPECT_EQ(candidates, c.candidates);
    SendFlyer();
    if (c.candidates.empty()) {
      EXPECT_FALSE(fly.IsShowFly);
      EXPECT_TRUE(wrapper->isRecycle || !wrapper->moveTW);
    } else {
      EXPECT_TRUE(fly.IsShowFly);
      // The pick is random, so the test asks only that it is one of the candidates.
      EXPECT_NE(std::find(c.candidates.begin(), c.candidates.end(), wrapper->curRewardType), c.candidates.end());
      for (const auto& model : wrapper->rewardModelList) {
        // Models are matched to kinds by object name, and only the one for the current kind may be
        // visible.
        EXPECT_EQ(model->IsActiveSelf(), model->name() == engine::EnumName(wrapper->curRewardType));
      }
      // Takes the flyer back in, because the timer stands while one is out and the next row could
      // not send its own.
      wrapper->Hide();
    }
  }
}

TEST_F(FlyWindowsTest, ANewHoverPointDiffersFromTheCurrentOneWheneverThereIsAnother) {
  const engine::Vec3 a{1, 1, 0}, b{2, 2, 0};
  // The point a is listed twice, so picking a different index is not enough: the position itself
  // has to differ.
  wrapper->posList = {a, b, a};
  for (int i = 0; i < 20; ++i) {
    const engine::Vec3 before = wrapper->repePos;
    wrapper->RandomPos();
    EXPECT_NE(wrapper->repePos, before);
  }
  // Both entries are equal, so there is no other point to find. The call must still return, and
  // the position stays as it was.
  wrapper->posList = {a, a};
  wrapper->repePos = a;
  wrapper->RandomPos();
  EXPECT_EQ(wrapper->repePos, a);
  // Without hover points no flyer goes out.
  wrapper->posList.clear();
  SetAdLoaded(true);
  SendFlyer();
  EXPECT_FALSE(fly.IsShowFly);
}

// The step is the distance divided by the number of points: 500 / 5 = 100. The middle points
// therefore lie at 100, 200 and 300, and the fifth is the end point itself, not 400.
TEST_F(FlyWindowsTest, AHoverPathRunsEvenlyAcrossAlternatingAroundItsHeightAndEndsExactly) {
  const engine::Vec3 start{0, 100, 0}, end{500, -50, 0};
  const std::vector<engine::Vec3> path = wrapper->GetMovePath(start, end, 5);
  ASSERT_EQ(path.size(), 5u);
  std::vector<engine::Vec3> local;
  // Brings the points back into the space in which start and end were given, so they can be
  // compared with those.
  for (const engine::Vec3& p : path) local.push_back(wrapper->FixedPos(p, true));
  EXPECT_NEAR(local[0].x, 0.0f, 1e-3f);
  // The path begins at a height of 120, not at the 100 passed in, and the middle points are
  // measured from there.
  EXPECT_NEAR(local[0].y, 120.0f, 1e-3f);
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(local[i].x, 100.0f * static_cast<float>(i), 1e-3f);
    const float off = local[i].y - 120.0f;
    EXPECT_GE(std::abs(off), 0.05f - 1e-4f);
    EXPECT_LE(std::abs(off), 0.15f + 1e-4f);
    // Odd points lie above the base height and even ones below it. Only the size of the offset is
    // random, between 0.05 and 0.15.
    EXPECT_EQ(off > 0.0f, i % 2 == 1);
  }
  EXPECT_NEAR(local[4].x, end.x, 1e-3f);
  EXPECT_NEAR(local[4].y, end.y, 1e-3f);
}

// After 5 + 25 seconds the flyer is still out, and within another 2.5 it is back at its hidden
// position with the trail off.
TEST_F(FlyWindowsTest, AnUntouchedFlyerLeavesAfterThirtySecondsAndTheTimerCountsAgain) {
  SetAdLoaded(true);
  SendFlyer();
  ASSERT_TRUE(fly.IsShowFly);
  const engine::Vec3 hidden = wrapper->FixedPos(wrapper->hidenPos);
  Run(5.0f);
  EXPECT_NE(Flyer().position(), hidden);
  EXPECT_TRUE(wrapper->mFlyWrapperArtWin->trailRenderer->enabled());
  Run(25.0f);
  EXPECT_TRUE(fly.IsShowFly);
  Run(2.5f);
  EXPECT_FALSE(fly.IsShowFly);
  EXPECT_EQ(Flyer().position(), hidden);
  EXPECT_FALSE(wrapper->mFlyWrapperArtWin->trailRenderer->enabled());
  Run(1.0f);
  // The timer stood still while the flyer was out, so this shows that it has started counting
  // again.
  EXPECT_GT(fly.curShowFlyTime, 0.5f);
}

TEST_F(FlyWindowsTest, ACoinClaimPaysOnceAfterTheAdWithItsVaultRoll) {
  income.perSec = 10.0;
  SetAdLoaded(true);
  SendFlyer();
  // Overrides the random pick so that the claim is certain to be for coins.
  wrapper->curRewardType = FlyRewardType::Coin;
  wrapper->mFlyWrapperArtWin->btnReward->onClick.Invoke();
  EXPECT_FALSE(fly.IsShowFly);
  ASSERT_TRUE(Claim().hasOpen);
  // The claim is worth 150 seconds of income: 10 per second gives 1500.
  EXPECT_DOUBLE_EQ(Claim().reward, 1500.0);
  EXPECT_EQ(Claim().mDiamonReward, 0);
  EXPECT_TRUE(Claim().mFlyRewardArtWin->txtReward->sceneObject().IsActiveSelf());
  EXPECT_FALSE(Claim().mFlyRewardArtWin->txtDesc->sceneObject().IsActiveSelf());
  EXPECT_FALSE(Claim().mFlyRewardArtWin->txtDiamondReward->sceneObject().IsActiveSelf());

  // Drops the announcement made when the flyer left, so that only the events of the claim remain.
  events.seen.clear();
  Claim().mFlyRewardArtWin->btnSumit->onClick.Invoke();
  EarnReward();
  EXPECT_DOUBLE_EQ(coins->mCoin(), 1500.0);
  EXPECT_FALSE(Claim().hasOpen);
  EXPECT_EQ(events.seen, (Strings{"Coin x20", "ShowFlyBtn Coin false"}));
  // A late second reward of the same claim pays nothing.
  Claim().SuccessAD();
  // The window has already paid and closed, so a repeated success must leave the balance
  // unchanged.
  EXPECT_DOUBLE_EQ(coins->mCoin(), 1500.0);
}

TEST_F(FlyWindowsTest, TheGiftVaultsRaiseTheCoinClaimAndSometimesAddDiamonds) {
  std::string rows = "vault\nIndex\tVaultType\tCost\tIconStr\tTitle\tDesc\tEffectDesc\n";
  const auto& types = engine::EnumTableFor<Tidewell::VaultType>();
  for (std::size_t i = 0; i < types.Count(); ++i) {
    // Writes one row for each vault type, with indexes starting at 1, so the table covers the
    // whole enum without naming its values.
    rows += engine::Culture::Format("{0}\t{1}\t0\tI\tT\tD\tE\n", i + 1, types.NameAt(i));
  }
  D2TableMgr::LoadByTable(Tidewell::RefVault::cacheMap, D2TableMgr::LoadTableByText("Vault", rows, 2, 3));
  for (const char* name : {"GiftValueMulti", "GiftDiamondChance"}) {
    // Both vaults are stored as unlocked at level 1 before VaultMgr is created, so the manager
    // starts with them owned.
    Store().SetInt(std::string("Vault_") + name + "_Unlocked", 1);
    Store().SetInt(std::string("Vault_") + name + "_Level", 1);
  }
  Tidewell::VaultMgr& vaults = Tidewell::VaultMgr::Create();
  income.perSec = 10.0;
  const float multi = vaults.mEffectVal(Tidewell::VaultType::GiftValueMulti);
  // With a factor of 1 the raised reward would equal the plain one and the checks below would
  // prove nothing.
  ASSERT_GT(multi, 1.0f);

  // The diamonds are a matter of chance, so the window is reopened until a roll hits, with a limit
  // of 500 tries. The coin multiplier does not depend on luck and has to hold on each opening.
  int tries = 0;
  do {
    FlyRewardWindow::OpenWindow(FlyRewardType::Coin);
    EXPECT_DOUBLE_EQ(Claim().reward, 1500.0 * static_cast<double>(multi));
  } while (Claim().mDiamonReward == 0 && ++tries < 500);
  ASSERT_EQ(Claim().mDiamonReward, 5);
  EXPECT_TRUE(Claim().mFlyRewardArtWin->txtDiamondReward->sceneObject().IsActiveSelf());
  EXPECT_EQ(Claim().mFlyRewardArtWin->txtDiamondReward->text(), "5");

  // Owning no-ads makes the claim pay on the click, so no reward has to be delivered.
  NoAdMgr::Instance()->NoAd();
  events.seen.clear();
  Claim().mFlyRewardArtWin->btnSumit->onClick.Invoke();
  EXPECT_DOUBLE_EQ(coins->mCoin(), 1500.0 * static_cast<double>(multi));
  EXPECT_DOUBLE_EQ(coins->mDiamond(), 5.0);
  // The numbers count icons, not amounts: 5 diamonds fly as 10 icons.
  EXPECT_EQ(events.seen, (Strings{"Coin x20", "Diamond x10", "ShowFlyBtn Coin false"}));
}

TEST_F(FlyWindowsTest, DecliningLeavesTheSideButtonAndTheOtherKindsGrantTheirBuff) {
  struct Case {
    FlyRewardType type;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    bool (*granted)(Tidewell::BufferMgr&);
  };
  const Case cases[] = {
      {FlyRewardType::Boost, [](Tidewell::BufferMgr& b) { return b.BoostOpen(); }},
      {FlyRewardType::Profit, [](Tidewell::BufferMgr& b) { return b.ProfitOpen(); }},
      {FlyRewardType::AutoCollect, [](Tidewell::BufferMgr& b) { return b.AutoCollectOpen(); }},
  };
  // With no-ads owned the reward comes at once, without an ad.
  NoAdMgr::Instance()->NoAd();
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::EnumName(c.type));
    FlyRewardWindow::OpenWindow(c.type);
    EXPECT_TRUE(Claim().mFlyRewardArtWin->txtDesc->sceneObject().IsActiveSelf());
    // Declining is what brings up the side button. Half a second later, more than 14 seconds must
    // still be left on it.
    Claim().mFlyRewardArtWin->btnClose->onClick.Invoke();
    Run(0.5f);
    EXPECT_TRUE(fly.FlyBtnOf(c.type)->IsShowFlyBtn());
    EXPECT_GT(Tidewell::MainScreenLinks::Get().FlyBtnLeftTime(c.type), 14.0f);

    FlyRewardWindow::OpenWindow(c.type);
    Claim().mFlyRewardArtWin->btnSumit->onClick.Invoke();
    EXPECT_TRUE(c.granted(*buffs));
    // Accepting the same kind from a second window grants the buff and also takes down the button
    // left by the first.
    EXPECT_FALSE(fly.FlyBtnOf(c.type)->IsShowFlyBtn());
    Run(0.5f);
  }
}

}  // namespace
