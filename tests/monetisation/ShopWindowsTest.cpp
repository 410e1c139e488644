// The shop windows over the shipped templates and shop table: the live shop's slots, the box result and
// the list shop, and the main screen's way in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Instantiate.h"
#include "engine/ui/PointerRouter.h"
#include "framework/pool/ObjectPool.h"
#include "framework/refdata/BaseRefDataMgr.h"
#include "monetisation/ShopFixture.h"
#include "monetisation/shop/ui/PurchaseResultWindow.h"
#include "monetisation/shop/ui/PurchaseWindow.h"
#include "monetisation/shop/ui/ShopV2Window.h"
#include "park/skins/ui/SkinArtRecords.h"
#include "park/skins/ui/SkinWindow.h"
#include "park/ui/MainScreenLinks.h"
#include "shell/GameLaunch.h"
#include "shell/StartupScene.h"
#include "shell/events/MoneyEvents.h"

using Tidewell::PurchaseResultWindow;
using Tidewell::PurchaseWindow;
using TQFramework::UI::ShopV2Window;

namespace {

// Stands in for the park progress: tests set the park number to choose whether the shop window
// shows its boxes.
class ParkAt final : public Tidewell::IModeFacory {
 public:
  int park = 1;
  int mCurFacID() override { return park; }
  bool mCanUnlock() override { return false; }
  bool UnlockCurWorld() override { return false; }
};

// Adds up the coins of the flights it hears, so the total is the same for one flight of 20 or
// several smaller ones.
struct CoinFlies : engine::Trackable {
  int heard = 0;
  CoinFlies() { Pebblekit::EventManager::AddListener(this, &CoinFlies::On); }
  void On(const LGCoinFly& evt) { heard += evt.mCount; }
};

// Runs the windows over the shipped shop table, while the income of 2 coins per second and the
// small skin table still come from the shop fixture.
class ShopWindowsTest : public ShopTest {
 protected:
  ShopWindowsTest() {
    ObjectPool::Instance().Init();
    launch = &engine::SceneObject::Create("Launch").AddComponent<Tidewell::GameLaunch>();
    launch->SetEnabled(false);
    launch->mProjectShortName = std::string(Tidewell::kProjectShortName);
    launch->mCashiers = {"Cashier", "Cashier_Helper"};
    engine::Instantiate(*engine::Template::Load("UI/UIRoot"));
    Tidewell::FactoryMgr::Instance().RegFactory(&parkAt);
    // The table comes before the shop manager and the grants after it, as in StartShop. The
    // manager builds its items from the rows, and the grants need a manager to register with.
    BaseRefDataMgr::LoadTableNow(RefShop::cacheMap, launch->ProjectResPath(RefShop::kTablePath));
    ShopMgr::Create();
    Tidewell::ShopBoxGrants::Register(*ShopMgr::Instance());
  }

  // Steps 6 frames, 0.3 s of game time, so that the window has opened and filled itself before the
  // test reads it.
  template <typename W>
  W& Open() {
    W::OpenWindow();
    Frames(6);
    return *W::Instance();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) player.Step(0.05f);
  }
  // Goes through the pointer router rather than calling the handler, so a button that cannot be
  // tapped fails here. A failed ASSERT ends just this helper, and the calling test carries on.
  static void Tap(const engine::Ref<engine::Button>& button) {
    ASSERT_TRUE(button.Get());
    ASSERT_TRUE(engine::PointerRouter::TapObject(button->sceneObject()));
  }
  // The order is title, subtitle, cost; the expected lists in the tests depend on it.
  static std::vector<std::string> Texts(const TQArt::NibPurchaseItem1ArtView& slot) {
    return {slot.mTxtTitle->text(), slot.mTxtSubTitle->text(), slot.mTxtCost->text()};
  }
  // A destroyed child can still be counted by its container for a while, so childCount alone would
  // include cells of an earlier filling.
  static std::size_t LiveChildren(const engine::SceneObject& container) {
    std::size_t live = 0;
    for (std::size_t i = 0; i < container.childCount(); ++i) live += container.GetChild(i).IsDestroyed() ? 0 : 1;
    return live;
  }

  Tidewell::GameLaunch* launch = nullptr;
  // Registered by address in the constructor, so a change to its park number reaches the windows
  // without registering again.
  ParkAt parkAt;
};

TEST_F(ShopWindowsTest, TheLiveShopFillsItsFiveSlotsAndShowsTheBoxesFromParkTwo) {
  Tidewell::MainScreenLinks::Get().OpenWindow(Tidewell::MainScreenWindows::Shop);
  Frames(6);
  PurchaseWindow* window = PurchaseWindow::Instance();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->hasOpen) << "the main screen's shop button opens it by name";
  TQArt::NibPurchaseArtWin& art = *window->mArtWin;
  // One hour at 2 coins per second is 7200 coins, written as 7.2K; the row's cost is 15 diamonds.
  EXPECT_EQ(Texts(*art.mCash1), (std::vector<std::string>{"7.2K", "", "15"}));
  EXPECT_EQ(Texts(*art.mCash2), (std::vector<std::string>{"Profit x2", "30m", "10"}));
  EXPECT_EQ(Texts(*art.mCash3), (std::vector<std::string>{"Profit x5", "10m", "25"}));
  EXPECT_EQ(Texts(*art.mEquip1), (std::vector<std::string>{"Small Box", "2 items", "20"}));
  EXPECT_EQ(Texts(*art.mEquip2), (std::vector<std::string>{"Big Box", "6 items", "60"}));
  ASSERT_EQ(art.mGoRelatedSkin.size(), 1u);
  EXPECT_FALSE(art.mGoRelatedSkin[0]->IsActiveSelf()) << "no boxes in park 1";

  // A purchase refreshes the slots, refused or granted.
  Tap(art.mCash2->mBtnMain);
  // The wallet is empty, so the first tap on the boost, which costs 10, is refused; the same tap
  // succeeds once exactly 10 diamonds are there.
  EXPECT_EQ(events.heard, (std::vector<std::pair<int, bool>>{{5, false}}));
  Coins().AddDiamond(10);
  Tap(art.mCash2->mBtnMain);
  EXPECT_TRUE(Buffs().ProfitOpen());
  EXPECT_EQ(Coins().mDiamond(), 0.0);
  income.perSec = 3.0;
  // A refused purchase of some other item is enough to redraw the first slot: 3 coins x 3600 s =
  // 10800, written as 10.8K.
  Pebblekit::EventManager::Broadcast(LGEventShopBuyItem(4, false));
  EXPECT_EQ(art.mCash1->mTxtTitle->text(), "10.8K");

  window->CloseWindow();
  Frames(6);
  parkAt.park = 2;
  // Taken out while the window is closed, so that the next opening must cope with a missing item
  // and hide the slot instead of filling it. The art reference from the first opening is used
  // again below, which relies on the window being reused.
  ShopMgr::Instance()->mItemInfoDic.Remove(6);
  Open<PurchaseWindow>();
  EXPECT_TRUE(art.mGoRelatedSkin[0]->IsActiveSelf());
  EXPECT_FALSE(art.mCash3->sceneObject().IsActiveSelf()) << "a slot without its item is hidden";
  EXPECT_TRUE(art.mEquip1->sceneObject().IsActiveInTree());
}

TEST_F(ShopWindowsTest, TheBoxResultShowsEachSkinWonAndTheDiamondsAndLeadsToTheWardrobe) {
  // Exactly the price of the big box. Park 2 is needed as well, because in park 1 the box slots
  // are hidden and could not be tapped.
  Coins().AddDiamond(60);
  parkAt.park = 2;
  PurchaseWindow& shop = Open<PurchaseWindow>();
  Tap(shop.mArtWin->mEquip2->mBtnMain);
  Frames(6);
  PurchaseResultWindow* result = PurchaseResultWindow::Instance();
  ASSERT_NE(result, nullptr);
  TQArt::NibPurchaseResultArtWin& art = *result->mNibPurchaseResultArtWin;
  EXPECT_TRUE(result->hasOpen);
  // A big box gives no diamonds, so the amount is hidden rather than shown as 0.
  EXPECT_FALSE(art.mTxtDiamondNum->sceneObject().IsActiveSelf());
  ASSERT_EQ(LiveChildren(*art.mEquipContainer), 6u);
  // Counts live cells apart from i, since skipped destroyed children would otherwise shift the
  // match between cells and won skins.
  std::size_t cell = 0;
  for (std::size_t i = 0; i < art.mEquipContainer->childCount(); ++i) {
    engine::SceneObject& child = art.mEquipContainer->GetChild(i);
    if (child.IsDestroyed()) continue;
    auto* view = child.GetComponent<TQArt::NibSkinGridItemArtView>();
    const Tidewell::SkinInfo& skin = *result->mSkinInfos[cell++];
    EXPECT_EQ(view->mTxtGrade->text(), engine::EnumName(skin.mRefSkin->SkinGrade));
    EXPECT_EQ(view->mImgContent->sprite(), skin.mRefSkin->IconSprite());
    EXPECT_FALSE(view->mGOEquipedHint->IsActiveSelf());
  }

  // Opens the window again while it is still open: the six old cells must give way to one, and the
  // 30 diamonds bring the hidden amount back.
  PurchaseResultWindow::OpenWin(30, {result->mSkinInfos[0]});
  Frames(6);
  EXPECT_TRUE(art.mTxtDiamondNum->sceneObject().IsActiveSelf());
  EXPECT_EQ(art.mTxtDiamondNum->text(), "30");
  EXPECT_EQ(LiveChildren(*art.mEquipContainer), 1u);

  Tap(art.mBtnEquip);
  Frames(6);
  // The equip button closes the result as well as opening the wardrobe, so the two windows do not
  // stay open together.
  EXPECT_FALSE(result->hasOpen);
  ASSERT_NE(Tidewell::SkinWindow::Instance(), nullptr);
  EXPECT_TRUE(Tidewell::SkinWindow::Instance()->hasOpen);
}

// Each list holds one view for each item of its reward kind, so the expected sizes come from the
// shop manager and not from fixed numbers.
TEST_F(ShopWindowsTest, TheListShopShowsTheTimeWarpsAndBoostsAndBuysOnATap) {
  ShopV2Window& window = Open<ShopV2Window>();
  ASSERT_EQ(window.mTimeViewList.size(), ShopMgr::Instance()->GetTypeList(RewardType::TimeWarp).size());
  ASSERT_EQ(window.mBoostViewList.size(), ShopMgr::Instance()->GetTypeList(RewardType::Boost).size());
  const TQArt::ShopItemArtView& first = *window.mTimeViewList[0]->mShopItemArtView;
  EXPECT_EQ(first.txtMul->text(), "Time Warp");
  EXPECT_EQ(first.txtTitle->text(), "7.2K");
  EXPECT_EQ(first.txtCost->text(), "15");
  EXPECT_NE(first.imgIcon->sprite(), nullptr);
  const TQArt::ShopItemArtView& boost = *window.mBoostViewList[0]->mShopItemArtView;
  EXPECT_EQ(boost.txtMul->text(), "X2");
  EXPECT_EQ(boost.txtTitle->text(), "Profit x2");

  // Item 1 costs diamonds the player lacks: a toast, no purchase.
  Tap(first.button);
  EXPECT_EQ(Toast(), "Not much diamonds");
  // Buy would have raised an event with false and the toast Buy Fail!, as the diamond test of the
  // shop shows. This window checks the balance first and never gets that far.
  EXPECT_TRUE(events.heard.empty());

  // The free daily time warp pays and flies coins.
  CoinFlies flies;
  for (const auto& view : window.mTimeViewList) {
    // Picks the row by its cost kind, not by its place, so the order of the table may change. The
    // single event expected below means that one time warp in it is free.
    if (view->mShopItemInfo->mRefShop.CostType == CostType::Free) Tap(view->mShopItemArtView->button);
  }
  EXPECT_EQ(Coins().mCoin(), 7200.0);
  EXPECT_EQ(flies.heard, 20);
  ASSERT_EQ(events.heard.size(), 1u);
  EXPECT_TRUE(events.heard[0].second);
}

}  // namespace
