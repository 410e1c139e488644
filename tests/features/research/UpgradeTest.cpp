/*
 * Checks research upgrades from their table rows up to the window that sells them. Rows are
 * written as tab-separated text, the manager turns them into upgrade infos, and the tests set or
 * buy levels and read back prices, bonuses and texts. A purchase takes the price from the wallet,
 * stores the level and tells listeners through an event and an observer notice, and the window
 * redraws on that event. Rows, and any stored level a test relies on, must be in place before the
 * manager is created.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/PointerRouter.h"
#include "features/ResearchFixture.h"
#include "features/research/UpgradeV2Window.h"
#include "framework/events/EventManager.h"
#include "framework/observable/Observer.h"
#include "framework/prefs/CfgPublicData.h"
#include "framework/refdata/BaseRefDataMgr.h"
#include "park/economy/RefTask.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/AdsHandler.h"
#include "shell/events/FeatureEvents.h"

using Pebblekit::CheckStatus;
using Pebblekit::EventManager;

namespace {

// Counts the broadcast event and the subject's notice separately, so a test can tell that an
// upgrade sends both.
struct Refreshes : Pebblekit::Observer {
  int events = 0;
  int notices = 0;
  void OnRefresh(const LGEventResearchRefresh& /*evt*/) { ++events; }
  void ReCompute() override { ++notices; }
};

}  // namespace

class UpgradeTest : public ResearchTest {
 protected:
  UpgradeMgr& Start() { return UpgradeMgr::Create(); }
};

TEST_F(UpgradeTest, PricesGrowByLevelAndParkLessTheResearchCostBonus) {
  // The columns that matter here are the index, the park (0 for every park), the type, and after
  // the three texts the base cost, the bonus per level, the bonus type and the highest level.
  UpgradeRows("1\t1\tCommon\tN\tI\tD\t100\t0.1\tGoldProduct\t10\t1\n"
              "2\t0\tEpic\tN\tI\tD\t5\t0.5\tBoostTime\t10\t2.5\n"
              "3\t1\tCommon\tN\tI\tD\t100\t0.05\tResearchCost\t10\t1\n");
  Start();
  UpgradeInfo& common = Info(1);
  EXPECT_NEAR(common.UpCost(), 186.0, 1e-3);
  common.mLevel.SetVal(1);
  EXPECT_NEAR(common.UpCost(), 1720.0, 1e-2);
  park.parkID = 2;
  EXPECT_NEAR(common.UpCost() / 1720.0, 1e10, 1e5) << "the default step between parks";
  // The setting is a power of ten per park: 2 makes park 2 cost 10^2 = 100 times as much as park
  // 1, where the default gave 10^10.
  dataMgr->ResearchParkCostExp = 2;
  EXPECT_NEAR(common.UpCost() / 1720.0, 100.0, 1e-4) << "the step the scene tunes";
  park.parkID = 1;
  // Two levels at 0.05 take 10% off, so 1720 becomes 1548. The park is set back to 1 first because
  // this row belongs to park 1.
  Info(3).mLevel.SetVal(2);
  EXPECT_NEAR(common.UpCost(), 1720.0 * 0.9, 1e-2);

  UpgradeInfo& epic = Info(2);
  epic.mLevel.SetVal(3);
  EXPECT_FLOAT_EQ(static_cast<float>(epic.UpCost()), 12.5f);
}

TEST_F(UpgradeTest, BonusTextsRoundThePercentHalfAwayFromZero) {
  struct Case {
    const char* type;
    const char* profit;
    int lv;
    const char* shown;
  };
  // The shown value is the bonus per level times the level. Times appear in minutes, the rest in
  // percent, with a minus for ResearchCost. A single level of 0.125 is 12.5%, which shows as +13%
  // where half to even would give 12.
  const std::vector<Case> cases = {{"BoostTime", "0.5", 3, "+1.5 min"},   {"AutoCollectTime", "1", 2, "+2 min"},
                                   {"ResearchCost", "0.05", 2, "-10%"},   {"GoldProduct", "0.145", 1, "+15%"},
                                   {"FreeCash", "0.125", 1, "+13%"},      {"Revenue", "0.2", 0, "+0%"}};
  std::string rows;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    rows += engine::Culture::Format("{0}\t0\tEpic\tN\tI\tD\t1\t{1}\t{2}\t5\t1\n", i + 1, cases[i].profit, cases[i].type);
  }
  UpgradeRows(rows);
  Start();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // The level is passed in and the infos stay at level 0, so the text must follow the argument
    // and not the stored level. Row numbers start at 1, hence the index plus one.
    EXPECT_EQ(Info(static_cast<int>(i) + 1).GetProfitStr(cases[i].lv), cases[i].shown) << cases[i].type;
  }
}

TEST_F(UpgradeTest, BonusesCountTheParkAndEveryParkAndLengthenTheBoost) {
  UpgradeRows("1\t1\tCommon\tN\tI\tD\t1\t0.2\tGoldProduct\t5\t1\n"
              "2\t2\tCommon\tN\tI\tD\t1\t0.3\tGoldProduct\t5\t1\n"
              "3\t0\tCommon\tN\tI\tD\t1\t0.1\tGoldProduct\t5\t1\n"
              "4\t0\tEpic\tN\tI\tD\t1\t0.5\tBoostTime\t5\t1\n"
              "5\t0\tEpic\tN\tI\tD\t1\t1\tAutoCollectTime\t5\t1\n");
  // Stored before the manager exists, so creating it must load the level and apply it: 2 levels of
  // 0.5 minutes add 60 seconds to the basic 60.
  engine::PrefStore::Current().SetInt("Upgrade_4_LV", 2);
  UpgradeMgr& mgr = Start();
  Tidewell::BufferMgr& buffs = *Tidewell::BufferMgr::Instance();
  EXPECT_FLOAT_EQ(buffs.mRealMaxBoostTime, 60.0f + 60.0f) << "set when the manager is made";
  // OnSuccessUpgrade raises the level by one without touching the wallet, so no coins are needed
  // here.
  for (int index : {1, 2, 3, 5}) Info(index).OnSuccessUpgrade();
  // A park adds its own row to the one for every park: 0.2 + 0.1 for park 1 and 0.3 + 0.1 for park
  // 2. Park 0 gets the shared 0.1 alone.
  EXPECT_FLOAT_EQ(mgr.GetProfit(ProfitType::GoldProduct, 1), 0.3f);
  EXPECT_FLOAT_EQ(mgr.GetProfit(ProfitType::GoldProduct, 2), 0.4f);
  EXPECT_FLOAT_EQ(mgr.GetProfit(ProfitType::GoldProduct, 0), 0.1f);
  EXPECT_FLOAT_EQ(buffs.mRealMaxAutoCollectTime, 60.0f + 60.0f);

  const auto indexes = [&mgr](UpgradeType type, int facID) {
    std::vector<int> found;
    for (UpgradeInfo* info : mgr.GetTypeList(type, facID)) found.push_back(info->mRefUpgrade->Index);
    return found;
  };
  EXPECT_EQ(indexes(UpgradeType::Common, 1), (std::vector<int>{1})) << "a Common row of every park is never listed";
  // No row names park 7, yet the Epic rows are listed for it.
  EXPECT_EQ(indexes(UpgradeType::Epic, 7), (std::vector<int>{4, 5}));
  UpgradeRows("1\t1\tEpic\tN\tI\tD\t1\t0.2\tGoldProduct\t5\t1\n");
  // InitDic rebuilds the lists from the new rows. With no Common row left, asking for park 1 must
  // give an empty list and nothing from the earlier rows.
  mgr.InitDic();
  EXPECT_TRUE(indexes(UpgradeType::Common, 1).empty());
}

TEST_F(UpgradeTest, ABuyChecksTheWalletPaysOnceAndStopsAtTheTop) {
  UpgradeRows("1\t1\tCommon\tN\tI\tD\t100\t0.1\tGoldProduct\t2\t1\n"
              "2\t0\tEpic\tN\tI\tD\t5\t0.1\tFreeCash\t3\t1\n"
              "3\t1\tCommon\tN\tI\tD\t100\t0.1\tGoldProduct\t0\t1\n");
  UpgradeMgr& mgr = Start();
  Refreshes heard;
  EventManager::AddListener<LGEventResearchRefresh>(&heard, &Refreshes::OnRefresh);
  mgr.mSubject.Register(heard);

  UpgradeInfo& common = Info(1);
  // The wallet starts empty. A Common row short of coins may still be raised by an ad, which is
  // why the free count is 1.
  EXPECT_EQ(common.CanUpgrade().mCheckStatus, CheckStatus::Fail_CoinNotEnough);
  EXPECT_EQ(common.CanFreeUpgradeCount(), 1);
  EXPECT_EQ(Info(2).CanUpgrade().mCheckStatus, CheckStatus::Fail_DiamondNotEnough);
  EXPECT_EQ(Info(2).CanFreeUpgradeCount(), 0) << "no ad level for diamonds";
  EXPECT_EQ(Info(3).CanUpgrade().mCheckStatus, CheckStatus::Fail_MAX);
  EXPECT_EQ(Info(3).LvProgress(), 1.0f) << "a row without levels is full, not a division by zero";

  Wallet().AddCoin(common.UpCost());
  // Row 1 alone counts: the Epic row lacks diamonds and row 3 has no level to buy.
  EXPECT_EQ(mgr.GetCanUpgradeCount(1), 1) << "an equal amount passes";
  common.Upgrade();
  EXPECT_NEAR(Wallet().mCoin(), 0.0, 1e-3);
  // The default of -1 tells a level that was never stored from a stored 0.
  EXPECT_EQ(engine::PrefStore::Current().GetInt("Upgrade_1_LV", -1), 1);
  EXPECT_FLOAT_EQ(common.LvProgress(), 0.5f);
  EXPECT_EQ(heard.events, 1);
  EXPECT_EQ(heard.notices, 1);

  Wallet().AddDiamond(5.0);
  Info(2).Upgrade();
  EXPECT_DOUBLE_EQ(Wallet().mDiamond(), 0.0);
  // Takes the last of the two levels without payment. It still sends the event, so with the two
  // purchases the count reaches three.
  common.OnSuccessUpgrade();
  EXPECT_TRUE(common.IsMax());
  EXPECT_EQ(common.CanFreeUpgradeCount(), 0);
  EXPECT_EQ(heard.events, 3);

  // The levels survive a restart.
  UpgradeMgr::DestroyInstance();
  // The static key list is cleared with the manager gone, while the preference store keeps the
  // levels that the new manager reads.
  Pebblekit::CfgPublicData::mCfgKeys.clear();
  Start();
  EXPECT_EQ(Info(1).mLevel.Val(), 2);
  EXPECT_EQ(Info(2).mLevel.Val(), 1);
  // The listener is a local variable, so it is taken off the event manager before it goes out of
  // scope.
  EventManager::RemoveListener<LGEventResearchRefresh>(&heard, &Refreshes::OnRefresh);
}

TEST_F(UpgradeTest, TheWindowListsTheTabBuysAndGrantsALevelForAnAdWhenCoinsFallShort) {
  UpgradeRows("1\t1\tCommon\tGold Rush\tResearch_GoldRush\tGold items come {0} more often\t100\t0.2\tGoldProduct\t5\t1\n"
              "2\t1\tCommon\tLab Discount\tResearch_LabDiscount\tResearch costs {0}\t10\t0.05\tResearchCost\t1\t1\n"
              "3\t2\tCommon\tN\tI\tD\t10\t0.05\tResearchCost\t1\t1\n"
              "4\t0\tEpic\tLong Boost\tResearch_LongBoost\tThe boost lasts {0}\t5\t0.5\tBoostTime\t10\t1\n");
  Start();
  // This fills the row's single level, which makes it the finished entry in the list, and its 5%
  // discount turns the 186 of Gold Rush into 176.7, shown as 177.
  Info(2).mLevel.SetVal(1);
  UpgradeV2Window* window = UpgradeV2Window::Instance();
  ASSERT_NE(window, nullptr);
  UpgradeV2Window::OpenWindow();
  Frames(10);
  UpgradeListAdapter& list = *window->mUpgradeListAdapter;
  // Row 3 belongs to park 2 and the Epic row to the other tab, which leaves two rows.
  ASSERT_EQ(list.visibleCount(), 2u);
  const TQArt::UpgradeItemArtView& gold = *list.GetVisible(0).mItemView;
  EXPECT_EQ(gold.txtName->text(), "Gold Rush");
  // At level 0 the description already gives the bonus of one level, while the fill text for the
  // bonus in force stays empty until the first purchase.
  EXPECT_EQ(gold.txtDesc->text(), "Gold items come +20% more often");
  EXPECT_EQ(gold.txtLv->text(), "LV 0");
  EXPECT_EQ(gold.txtFill->text(), "");
  EXPECT_EQ(gold.txtCost->text(), "177") << "less the bought Lab Discount";
  EXPECT_NE(gold.imgIcon->sprite(), nullptr);
  EXPECT_FALSE(gold.imgOver->IsActiveSelf());
  EXPECT_FALSE(gold.btnUpgrade->interactable());
  EXPECT_TRUE(gold.btnFree->sceneObject().IsActiveSelf());
  EXPECT_EQ(gold.txtFreeCount->text(), "level+1");
  const TQArt::UpgradeItemArtView& done = *list.GetVisible(1).mItemView;
  EXPECT_TRUE(done.imgOver->IsActiveSelf());
  EXPECT_FALSE(done.btnUpgrade->sceneObject().IsActiveSelf());
  EXPECT_FALSE(done.btnFree->sceneObject().IsActiveSelf());
  EXPECT_EQ(done.txtFill->text(), "-5%");
  // The button of the open tab is the disabled one.
  EXPECT_FALSE(window->mUpgradeArtWin->btnCommon->interactable());

  Wallet().AddCoin(200.0);
  // The handler is called by hand so that the row is drawn again with the new coins before the
  // tap.
  window->UpgradeRefresh(LGEventResearchRefresh{});
  ASSERT_TRUE(gold.btnUpgrade->interactable());
  ASSERT_TRUE(engine::PointerRouter::TapObject(gold.btnUpgrade->sceneObject()));
  EXPECT_EQ(Info(1).mLevel.Val(), 1);
  EXPECT_EQ(gold.txtLv->text(), "LV 1") << "the research event refreshes the rows";
  EXPECT_EQ(gold.txtFill->text(), "+20%");

  Kestrel::AdManager::Instance().Init();
  // The wait is bounded, so an ad that never loads fails the checks below instead of hanging the
  // test.
  for (int frame = 0; frame < 200 && !dataMgr->IsRewardADReady(); ++frame) Frames(1);
  // About 23 coins are left against a price of roughly 1634 for the next level, so the row offers
  // the ad again.
  ASSERT_TRUE(gold.btnFree->sceneObject().IsActiveSelf());
  const double coins = Wallet().mCoin();
  ASSERT_TRUE(engine::PointerRouter::TapObject(gold.btnFree->sceneObject()));
  EXPECT_EQ(Info(1).mLevel.Val(), 1) << "not before the reward is earned";
  // Stands for the ad network reporting an earned reward; the frames after it give the grant time
  // to arrive.
  Kestrel::Bundles::Internal::AdsHandler::Instance().OnRVRewardUserEvent.Invoke();
  Frames(6);
  EXPECT_EQ(Info(1).mLevel.Val(), 2);
  EXPECT_DOUBLE_EQ(Wallet().mCoin(), coins) << "the ad paid";

  ASSERT_TRUE(engine::PointerRouter::TapObject(window->mUpgradeArtWin->btnEpic->sceneObject()));
  Frames(2);
  ASSERT_EQ(list.visibleCount(), 1u);
  EXPECT_EQ(list.GetVisible(0).mItemView->txtDesc->text(), "The boost lasts +0.5 min");
  EXPECT_EQ(list.GetVisible(0).mItemView->txtCost->text(), "5");

  // Epic rows are listed whatever the park, so the Common tab has to be open for park 4 to come up
  // empty.
  window->OnCommonClick();
  park.parkID = 4;
  window->OnInitData();
  EXPECT_TRUE(window->mUpgradeArtWin->mEmptyGO->IsActiveSelf());
  EXPECT_FALSE(list.sceneObject().IsActiveSelf());
}

TEST_F(UpgradeTest, TheShippedRowsArePricedWithinTheirParksTasksAtTheShippedParkStep) {
  BaseRefDataMgr::LoadTableNow(RefUpgrade::cacheMap, "");
  BaseRefDataMgr::LoadTableNow(Tidewell::RefTask::cacheMap, "Tidewell/Refdata/Task");
  dataMgr->ResearchParkCostExp = 2;
  UpgradeMgr& mgr = Start();
  for (int facID = 1; facID <= 5; ++facID) {
    SCOPED_TRACE(facID);
    // UpCost depends on the current park while GetTypeList takes its park as an argument, so both
    // must be given the same one.
    park.parkID = facID;
    double cheapest = 0.0;
    double dearest = 0.0;
    for (const auto& [index, task] : Tidewell::RefTask::cacheMap) {
      if (task->FacID != facID) continue;
      // Zero means that no task has been seen yet; without that case the minimum would stay at
      // zero.
      cheapest = cheapest == 0.0 ? task->Cost : std::min<double>(cheapest, task->Cost);
      dearest = std::max<double>(dearest, task->Cost);
    }
    const std::vector<UpgradeInfo*> rows = mgr.GetTypeList(UpgradeType::Common, facID);
    // An empty list would skip the loop and let the price checks pass without checking anything.
    ASSERT_FALSE(rows.empty());
    for (UpgradeInfo* info : rows) {
      EXPECT_GT(info->UpCost(), cheapest) << info->mRefUpgrade->Index << " at its first level";
      // Max - 1 is the last level from which an upgrade can be bought, so this is the price of the
      // final step.
      info->mLevel.SetVal(info->mRefUpgrade->Max - 1);
      EXPECT_LT(info->UpCost(), dearest) << info->mRefUpgrade->Index << " at its top level";
    }
  }
}
