// The park's windows over their shipped templates: next park, free box, vaults and tasks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/PointerRouter.h"
#include "monetisation/RewardTypes.h"
#include "park/EconomyFixture.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/AdsHandler.h"
#include "park/ui/EnterNewFactoryWindow.h"
#include "park/ui/FreeBoxWindow.h"
#include "park/ui/UpgradeValsWindow.h"
#include "park/ui/VaultDetailWindow.h"
#include "park/ui/VaultListWindow.h"
#include "shell/StartupScene.h"
#include "shell/events/MoneyEvents.h"

using Tidewell::FactoryDataMgr;
using Tidewell::FactoryInfo;

namespace {

// Park 1 caps its blocks at level 10 and costs nothing, while park 2 costs 1000 coins. Park 2 is
// also the last row, so a test that enters it reaches the case where no next park exists.
constexpr std::string_view kTwoParks =
    "park\nIndex\tPrefabName\tProducerTypes\tFactoryType\tMaxBlockLV\tUnlockCost\tThumbnail\tName\n"
    "1\tP1\tA,B\tA\t10\t0\tThumb_SunnyCove\tOne\n"
    "2\tP2\tA,B\tA\t12\t1000\tThumb_CoralBay\tTwo\n";

// Takes the place of the small box's reward and only counts the calls, so a test can tell a grant
// that has not come yet from one that came once or twice.
class BoxDraws final : public Tidewell::IBoxCalls {
 public:
  int draws = 0;
  void FixedSmallBox() override { ++draws; }
};

class ParkWindowsTest : public EconomyTest {
 protected:
  ParkWindowsTest() {
    // The root comes first because the template load below finds the shipped UI files by a path
    // relative to it.
    engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR);
    launch->mProjectShortName = std::string(Tidewell::kProjectShortName);
    // The frames these tests step run the windows, not the game's start-up.
    launch->SetEnabled(false);
    engine::Instantiate(*engine::Template::Load("UI/UIRoot"));
    WindowMgr::Instance().RegUIPath(launch->ProjectResPath("UI"));
    Tidewell::RefFactory::Reset();
    LoadTables(kTwoParks);
  }

  // Opens a window and lets its open tween finish.
  template <typename W>
  void Open() {
    // Six frames of 0.05 seconds give the tween 0.3 seconds. A window with a longer opening would
    // need more frames here before a test taps its buttons.
    W::OpenWindow();
    Frames(6);
  }
  static void Tap(engine::Ref<engine::Button>& button) {
    // A failed ASSERT returns from this helper only, not from the calling test, so the test goes
    // on and its later expectations can fail as a result of the missed tap.
    ASSERT_TRUE(button.Get());
    ASSERT_TRUE(engine::PointerRouter::TapObject(button->sceneObject()));
  }
  void Frames(int count, float dt = 0.05f) {
    for (int i = 0; i < count; ++i) player.Step(dt);
  }
  // Brings each block of the park to its level cap through the model and spends no coins: OnUnlock
  // and SetLevel bypass the paid calls, so the balance a test counts on stays as it was. Blocks
  // already unlocked skip OnUnlock, which would otherwise run its unlock effects a second time.
  static void Complete(FactoryInfo& park) {
    for (const auto& [type, block] : park.mProducerBlocks()) {
      if (!block->mIsUnlocked()) block->OnUnlock();
      block->SetLevel(park.mMaxBlockLV());
    }
  }
};

TEST_F(ParkWindowsTest, TheNextParkWindowFollowsTheRuleAndTheCoins) {
  FactoryDataMgr& parks = StartParks();
  Tidewell::FactoryMgr::Instance().RegFactory(&parks);
  Open<Tidewell::EnterNewFactoryWindow>();
  auto* window = Tidewell::EnterNewFactoryWindow::Instance();
  ASSERT_NE(window, nullptr);
  TQArt::NibEnterNewFactoryArtWin& art = *window->mArtWin;
  EXPECT_TRUE(art.txtHint->sceneObject().IsActiveSelf());
  // The level in the hint is the current park's cap, 10 from row 1, not the 12 of the park to be
  // entered.
  EXPECT_EQ(art.txtHint->text(), "Upgrade all stations to Level 10 first!");
  EXPECT_FALSE(art.btnEnter->interactable());
  EXPECT_EQ(art.txtCost->text(), "1K");
  EXPECT_NE(art.mImgNext->sprite(), nullptr);

  Complete(*parks.CurFactoryInfo());
  // The window refreshes on this event. In play it comes from the wallet's tick after a change;
  // sending it by hand refreshes the window without stepping frames, and is needed here because
  // completing the park changes no coins.
  Pebblekit::EventManager::Broadcast(LGCoinOptChange{});
  EXPECT_FALSE(art.txtHint->sceneObject().IsActiveSelf());
  EXPECT_FALSE(art.btnEnter->interactable()) << "complete, but the coins are short";
  // The park starts with 5 coins, so 995 more make exactly 1000. A balance equal to the cost is
  // therefore enough to enter.
  Coins().AddCoin(995);
  Pebblekit::EventManager::Broadcast(LGCoinOptChange{});
  EXPECT_TRUE(art.btnEnter->interactable());
  Tap(art.btnEnter);
  EXPECT_EQ(parks.mCurFacID(), 2);
  EXPECT_FALSE(window->hasOpen);

  // Park 2 is now current and has no successor, so the same window must open with an empty picture
  // and cost instead of reading a row past the end. The earlier art reference is used again, which
  // relies on the window object outliving its close.
  Open<Tidewell::EnterNewFactoryWindow>();
  EXPECT_EQ(art.mImgNext->sprite(), nullptr) << "no park after the last";
  EXPECT_EQ(art.txtCost->text(), "");
  EXPECT_FALSE(art.btnEnter->interactable());
}

TEST_F(ParkWindowsTest, TheFreeBoxOpensGrantsOnceASecondLaterAndStaysOpenedAfterARestart) {
  BoxDraws box;
  Tidewell::ParkSeams::Install(&box);
  StartParks();
  Open<Tidewell::FreeBoxWindow>();
  auto* window = Tidewell::FreeBoxWindow::Instance();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->mFreeBox, nullptr);
  // The tap starts the box animation and disables the button at once, so a second tap during the
  // wait cannot start another grant.
  Tap(window->mArtWin->mBtnOk);
  EXPECT_FALSE(window->mArtWin->mBtnOk->interactable());
  EXPECT_TRUE(window->mFreeBox->mAnimator->IsTriggerSet("open"));
  // 18 frames are 0.9 seconds, just short of the one-second delay. The four frames after them
  // bring the time to 1.1 seconds, past the delay, when the grant, the close and the saved flag
  // are all expected.
  Frames(18);
  EXPECT_EQ(box.draws, 0);
  EXPECT_TRUE(window->hasOpen);
  Frames(4);
  EXPECT_EQ(box.draws, 1);
  EXPECT_FALSE(window->hasOpen);
  EXPECT_EQ(Store().GetInt("Fac_1_OpenBox"), 1);
  Open<Tidewell::FreeBoxWindow>();
  EXPECT_TRUE(window->mArtWin->mBtnOk->interactable());
  // The manager is fetched again after the restart, so the opened state must come from the stored
  // Fac_1_OpenBox flag and not from an object that was alive before.
  Restart();
  EXPECT_TRUE(Tidewell::FactoryDataMgr::Instance()->CurFactoryInfo()->IsOpenBox());
}

TEST_F(ParkWindowsTest, TheVaultGridShowsTheNextVaultOnlyAndTheDetailBuysIt) {
  LoadVaults(parktest::AllVaultRows());
  Tidewell::VaultMgr& vaults = Tidewell::VaultMgr::Create();
  Open<Tidewell::VaultListWindow>();
  auto* grid = Tidewell::VaultListWindow::Instance();
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->mViewList.size(), 11u);
  // Looks the cell up at each call, so every expectation reads the grid's current cell and not one
  // captured before a purchase.
  auto cell = [&](std::size_t i) -> TQArt::NibVaultGridItemArtView& { return *grid->mViewList[i]->mArtView.Get(); };
  EXPECT_TRUE(cell(0).mBtnMain->sceneObject().IsActiveSelf());
  EXPECT_FALSE(cell(1).mBtnMain->sceneObject().IsActiveSelf());
  // The first vault costs 0, which the grid words as FREE while the detail window prints the plain
  // number.
  EXPECT_EQ(cell(0).mTxtCost->text(), "FREE");
  EXPECT_EQ(cell(1).mTxtCost->text(), "5");
  EXPECT_NE(cell(0).mImgLocked->sprite(), nullptr);

  Tap(cell(0).mBtnMain);
  Frames(6);
  auto* detail = Tidewell::VaultDetailWindow::Instance();
  ASSERT_NE(detail, nullptr);
  EXPECT_TRUE(detail->hasOpen);
  TQArt::NibVaultDetailArtWin& art = *detail->mArtWin;
  EXPECT_EQ(art.mTxtBtnDesc->text(), "Unlock");
  EXPECT_EQ(art.mTxtBtnCost->text(), "0");
  EXPECT_EQ(art.mTxtEffectVals->text(), "0%");
  EXPECT_TRUE(art.mBtnMain->interactable());
  // One tap has to update three places: the vault itself, the detail window, which stays open and
  // turns into an upgrade offer, and the grid beneath it, where the buy button passes to the next
  // vault. At level 1 the upgrade costs 10 * 1 diamonds and the effect is 0.1 + 0.02 * 1, shown as
  // 12%.
  Tap(art.mBtnMain);
  EXPECT_TRUE(vaults.mInfoList()[0]->mIsUnlocked());
  EXPECT_TRUE(detail->hasOpen);
  EXPECT_EQ(art.mTxtBtnDesc->text(), "Upgrade");
  EXPECT_EQ(art.mTxtBtnCost->text(), "10");
  EXPECT_EQ(art.mTxtLevel->text(), "Lv1");
  EXPECT_EQ(art.mTxtEffectVals->text(), "12%");
  EXPECT_FALSE(art.mBtnMain->interactable()) << "no diamonds";
  EXPECT_EQ(cell(0).mTxtLv->text(), "Lv1");
  EXPECT_FALSE(cell(0).mGOLocked->IsActiveSelf());
  EXPECT_TRUE(cell(1).mBtnMain->sceneObject().IsActiveSelf());

  grid->CloseWindow();
  Open<Tidewell::VaultListWindow>();
  EXPECT_EQ(grid->mViewList.size(), 11u) << "the cells are built once";
  // Both the view list and the scene children are counted, since a rebuild that replaced the list
  // but left the old cells in the scene would show up only in the child count.
  EXPECT_EQ(grid->mArtWin->mGridContent->childCount(), 11u);
}

TEST_F(ParkWindowsTest, TheTaskListShowsTheCheapestFirstAndRebuildsAfterEachPurchase) {
  LoadTasks("1\t1\tAddCustomer\tTask_AddCustomer_Title\tTask_AddCustomer_Desc\t2\t100\n"
            "2\t1\tUpSpeedA\tTask_UpSpeedA_Title\tTask_UpSpeedA_Desc\t1\t50\n"
            "3\t1\tUpPriceB\tTask_UpPriceB_Title\tTask_UpPriceB_Desc\t2\t50\n");
  launch->mDefaultSprite = engine::Sprites::Find("Tidewell/RefTextures/Default");
  FactoryDataMgr& parks = StartParks();
  Tidewell::FactoryMgr::Instance().RegFactory(&parks);
  Tidewell::MainTaskMgr::Create();
  Open<Tidewell::UpgradeValsWindow>();
  auto* window = Tidewell::UpgradeValsWindow::Instance();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->mUpgradeValsListAdapter, nullptr);
  Frames(2);
  // Reads the adapter's data afresh at each call, so the same lambda shows the order before and
  // after a rebuild.
  auto shown = [&] {
    std::vector<int> indexes;
    for (const auto& item : window->mUpgradeValsListAdapter->Data->Items()) indexes.push_back(item.mData->mRefTaskItem().Index);
    return indexes;
  };
  ASSERT_TRUE(window->mUpgradeValsListAdapter->Data);
  // Tasks 2 and 3 both cost 50 and keep their table order; task 1 costs 100 and comes last
  // although its row is first.
  EXPECT_EQ(shown(), (std::vector<int>{2, 3, 1}));
  EXPECT_FALSE(window->mArtWin->mEmptyGO->IsActiveSelf());
  Tidewell::AchievementListItemVH& first = window->mUpgradeValsListAdapter->GetVisible(0);
  TQArt::NibUpgradeValsItemArtView& row = *first.mArtView.Get();
  EXPECT_EQ(row.mTxtTitle->text(), "Faster Splash Slide");
  EXPECT_EQ(row.mTxtCost->text(), "50");
  EXPECT_NE(row.mInfoIcon->sprite(), nullptr);
  EXPECT_EQ(row.mInfoIcon->sprite(), launch->SpriteOfTaskType(Tidewell::TaskType::UpSpeedA));
  EXPECT_FALSE(row.btnFreeUpgrade->interactable()) << "5 coins, no ad to stand in";
  EXPECT_FALSE(first.mOffersAD);

  // 5 + 45 is exactly the price of 50, so the purchase leaves 0 coins.
  Coins().AddCoin(45);
  Pebblekit::EventManager::Broadcast(LGCoinOptChange{});
  EXPECT_TRUE(row.btnFreeUpgrade->interactable());
  Tap(row.btnFreeUpgrade);
  EXPECT_EQ(Coins().mCoin(), 0);
  EXPECT_EQ(shown(), (std::vector<int>{3, 1}));
  // The row is asked for again because the purchase rebuilt the list and the first place now
  // belongs to task 3.
  const Tidewell::AchievementListItemVH& next = window->mUpgradeValsListAdapter->GetVisible(0);
  EXPECT_EQ(next.mArtView->mTxtDesc->text(), "Lazy River tickets cost x2");

  // OnSuccessAction completes a task without charging for it, which lets the list run empty while
  // the balance is 0.
  for (Tidewell::MainTaskInfo* task : Tidewell::MainTaskMgr::Instance()->TasksOfFacID(1)) task->OnSuccessAction();
  EXPECT_TRUE(shown().empty());
  EXPECT_TRUE(window->mArtWin->mEmptyGO->IsActiveSelf());
}

TEST_F(ParkWindowsTest, OnlyTheCheapestTaskOffersAnAdWhileTheCoinsAreShortAndTheAdPaysForTheTaskTapped) {
  LoadTasks("1\t1\tAddCustomer\tTask_AddCustomer_Title\tTask_AddCustomer_Desc\t2\t100\n"
            "2\t1\tUpSpeedA\tTask_UpSpeedA_Title\tTask_UpSpeedA_Desc\t1\t50\n"
            "3\t1\tUpPriceB\tTask_UpPriceB_Title\tTask_UpPriceB_Desc\t2\t50\n");
  FactoryDataMgr& parks = StartParks();
  Tidewell::FactoryMgr::Instance().RegFactory(&parks);
  Tidewell::MainTaskMgr::Create();
  Kestrel::AdManager::Instance().Init();
  // Ad loading advances with the frames. The loop waits up to 200 frames, 10 seconds of game time,
  // and the ASSERT below stops the test if no ad became ready.
  for (int frame = 0; frame < 200 && !dataMgr->IsRewardADReady(); ++frame) Frames(1);
  ASSERT_TRUE(dataMgr->CanShowRewardAD(CommonAdType::CommonAD_MissionSkip));
  Open<Tidewell::UpgradeValsWindow>();
  auto* window = Tidewell::UpgradeValsWindow::Instance();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->mUpgradeValsListAdapter->visibleCount(), 3u);
  std::vector<bool> offers;
  for (std::size_t i = 0; i < 3; ++i) offers.push_back(window->mUpgradeValsListAdapter->GetVisible(i).mOffersAD);
  // Task 3 costs the same 50 as task 2 but gets no offer: the place in the order decides, not the
  // price alone.
  EXPECT_EQ(offers, (std::vector<bool>{true, false, false}));
  Tidewell::AchievementListItemVH& first = window->mUpgradeValsListAdapter->GetVisible(0);
  EXPECT_TRUE(first.mArtView->mGOAD->IsActiveSelf());
  EXPECT_TRUE(first.mArtView->btnFreeUpgrade->interactable());
  EXPECT_FALSE(window->mUpgradeValsListAdapter->GetVisible(1).mArtView->btnFreeUpgrade->interactable());

  // Keeps the task and not the row, because the list may give the row to another task once this
  // one is finished.
  Tidewell::MainTaskInfo& tapped = *first.mData;
  Tap(first.mArtView->btnFreeUpgrade);
  EXPECT_FALSE(tapped.mIsFinished()) << "not before the reward is earned";
  // Raises the SDK's reward event by hand. Showing the ad must not finish the task; only this
  // event may, and the frames after it let the result arrive.
  Kestrel::Bundles::Internal::AdsHandler::Instance().OnRVRewardUserEvent.Invoke();
  Frames(6);
  EXPECT_TRUE(tapped.mIsFinished());
  EXPECT_EQ(tapped.mRefTaskItem().Index, 2);
  EXPECT_EQ(parks.CurFactoryInfo()->BlockOfType(Tidewell::ProducerType::A)->mSpeedMultiLevel(), 1);
  EXPECT_EQ(Coins().mCoin(), 5) << "the ad paid";
  // The shown ad is spent, so the offer moves with the next load; the cheapest unfinished task is now 3.
  EXPECT_TRUE(Tidewell::MainTaskMgr::Instance()->IsFirstUnfinishedTask(1, 3));
}

}  // namespace
