// The shop's buy flow: payment by kind, the grants, the day limits, free uses, the store's answers, the
// box grants and the rows that cannot be granted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "monetisation/ShopFixture.h"
#include "monetisation/shop/ui/PurchaseResultWindow.h"
#include "park/model/ParkSeams.h"

using shoptest::Row;
using Tidewell::BuffType;
using Tidewell::PurchaseResultWindow;

namespace {

using Heard = std::vector<std::pair<int, bool>>;

// Tries the two sides of the limit for a cost of 50: 49 diamonds are refused and stay in the
// wallet, 50 are enough and leave zero. A refusal still raises a buy event, with its flag false.
TEST_F(ShopTest, ADiamondRowPaysOnlyWhenTheBalanceCoversItsCost) {
  StartShop(Row(5, "Diamond", "Boost", 50, "-", 1800));
  Coins().AddDiamond(49);
  Item(5).Buy();
  EXPECT_EQ(Coins().mDiamond(), 49.0);
  EXPECT_FALSE(Buffs().ProfitOpen());
  EXPECT_EQ(Toast(), "Buy Fail!");
  EXPECT_EQ(events.heard, (Heard{{5, false}}));

  Coins().AddDiamond(1);
  Item(5).Buy();
  EXPECT_EQ(Coins().mDiamond(), 0.0);
  EXPECT_TRUE(Buffs().ProfitOpen());
  // The row's Value is the boost's length in seconds; the tolerance of 1 allows for time that
  // passes during the purchase.
  EXPECT_NEAR(Buffs().QueryProfitMultiTime(), 1800.0f, 1.0f);
  EXPECT_EQ(Toast(), "Profit X2!");
  EXPECT_EQ(events.heard, (Heard{{5, false}, {5, true}}));
}

// All rows are Free, so neither balance nor ads can stand in the way and each Buy shows just its
// grant. The box in row 7 succeeds with an event but no toast.
TEST_F(ShopTest, EachKindTheShopGrantsItselfPaysOnceWithItsToast) {
  StartShop(Row(1, "Free", "TimeWarp", 0, "-", 600) + Row(2, "Free", "TimeWarpMinutes", 0, "-", 5) +
            Row(3, "Free", "Boost", 0, "-", 1800) + Row(4, "Free", "BoostForever", 0, "-", 0) +
            Row(5, "Free", "BoostX5", 0, "-", 600) + Row(6, "Free", "Diamond", 0, "-", 7) +
            Row(7, "Free", "NormalBox", 0, "-", 3));
  struct Case {
    int item;
    const char* toast;
  };
  const Case cases[] = {{1, "Get 7.2K Cash!"}, {2, "Get 7.2K Cash!"}, {3, "Profit X2!"},      {4, "Profit X2!"},
                        {5, "Profit X5!"},     {6, "Add 7 Diamond!"},  {7, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // The toast window is shared by the cases. Left open, it would still show the text of the case
    // before, and row 7, which expects an empty text, would fail.
    if (MsgTipWindow* toast = MsgTipWindow::Instance()) toast->CloseWindow();
    events.heard.clear();
    Item(c.item).Buy();
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_EQ(events.heard, (Heard{{c.item, true}}));
  }
  // One hour of base income each time, whatever the row's Value says.
  EXPECT_EQ(Coins().mCoin(), 2 * 7200.0);
  EXPECT_EQ(Coins().mDiamond(), 7.0);
  // Row 3 gave the X2 profit 1800 s and row 4 made it endless afterwards; the timed grant must not
  // limit the later one.
  EXPECT_TRUE(Buffs().BuffOfType(BuffType::Profit_2).IsForever());
  EXPECT_TRUE(Buffs().ProfitOpenOfType(BuffType::Profit_5));
  // Unlike the payout, mGoldReward follows the Value: 600 s x 2 coins = 1200 for row 1, and 5
  // minutes = 300 s x 2 coins = 600 for row 2.
  EXPECT_EQ(Item(1).mGoldReward(), 1200.0);
  EXPECT_EQ(Item(2).mGoldReward(), 600.0);
  EXPECT_EQ(Item(3).mDesc(), "30m");
  EXPECT_EQ(Item(1).mDesc(), "-");
}

// For an ad row the cost parameter is the day limit: 3 for item 4, while the dash of item 9 means
// no limit and reads as -1.
TEST_F(ShopTest, AnAdPurchaseCountsAgainstTheDayOnlyWhenTheAdPays) {
  StartShop(Row(4, "AD", "Diamond", 0, "3", 2) + Row(9, "AD", "Diamond", 0, "-", 1));
  SetAdLoaded(false);
  Item(4).Buy();
  EXPECT_EQ(Toast(), "Please wait, AD not ready");
  EXPECT_EQ(Item(4).mNumOfDay(), 0);
  // An ad that is not ready is no refusal: nothing is counted and no buy event goes out, so a
  // later Buy can still succeed.
  EXPECT_TRUE(events.heard.empty());

  SetAdLoaded(true);
  Item(4).Buy();
  // One second of frames with the ad on screen. The count must wait for the reward, since an ad
  // that pays nothing must not use up the day.
  for (int frame = 0; frame < 10; ++frame) player.Step(0.1f);
  EXPECT_EQ(Item(4).mNumOfDay(), 0) << "not before the reward";
  EarnReward();
  EXPECT_EQ(Item(4).mNumOfDay(), 1);

  // Under no-ads the grant comes at once, without an ad.
  StartNoAds().NoAd();
  Item(4).Buy();
  Item(4).Buy();
  // One use from the ad and two without ads reach the limit of 3, and 3 x 2 diamonds make the 6
  // below. The fourth Buy is refused even under no-ads.
  EXPECT_EQ(Item(4).mNumOfDay(), 3);
  EXPECT_EQ(Coins().mDiamond(), 6.0);
  EXPECT_FALSE(Item(4).mCanUnlocked());
  Item(4).Buy();
  EXPECT_EQ(Toast(), "Buy Fail!");
  EXPECT_EQ(events.heard, (Heard{{4, true}, {4, true}, {4, true}, {4, false}}));

  // A whole day on the fake clock lands on the next date whatever the time of day, so the count
  // starts again from 0.
  clock.Advance(24 * 60 * 60);
  EXPECT_EQ(Item(4).mNumOfDay(), 0);
  EXPECT_TRUE(Item(4).mCanUnlocked());
  EXPECT_EQ(Item(9).mDayLimit(), -1);
  EXPECT_TRUE(Item(9).mCanUnlocked());
}

// Item 1 costs 10 diamonds and the wallet is empty, so its one success can come from nothing but
// the free use. Item 2 has a limit of one a day, and item 3 has the cost kind None, which is
// refused.
TEST_F(ShopTest, AFreeUseGoesFirstAndLeavesThePaymentAndTheDayCountAlone) {
  StartShop(Row(1, "Diamond", "TimeWarp", 10, "-", 0) + Row(2, "Free", "Diamond", 0, "1", 4) +
            Row(3, "None", "Diamond", 0, "-", 4));
  Tidewell::ParkSeams::Shop().SetFreeNum(1, 1);
  EXPECT_EQ(Store().GetInt("Shop_1_FreeNum"), 1);
  EXPECT_TRUE(Item(1).mCanUnlocked());
  engine::LogCapture log;
  Item(1).Buy();
  EXPECT_TRUE(log.Contains("free:1"));
  EXPECT_EQ(Coins().mCoin(), 7200.0);
  EXPECT_EQ(Coins().mDiamond(), 0.0);
  EXPECT_FALSE(Item(1).mCanUnlocked()) << "no diamonds once the free use is gone";

  Item(2).Buy();
  // The second Buy meets the day limit of 1, so the diamonds stay at one grant of 4 and the event
  // says false.
  Item(2).Buy();
  EXPECT_EQ(Coins().mDiamond(), 4.0);
  EXPECT_EQ(Item(2).mNumOfDay(), 1);
  Item(3).Buy();
  EXPECT_EQ(events.heard, (Heard{{1, true}, {2, true}, {2, false}, {3, false}}));

  Tidewell::ParkSeams::Shop().SetFreeNum(8, 1);
  EXPECT_TRUE(log.Contains("ShopMgr: no item 8 to give 1 free uses; skipped"));
}

// Each row has one flaw: a part of the box offer that is no number, a reward kind without a grant,
// a boost of 0 seconds, a cost kind the shop cannot charge, and a negative number in the offer.
TEST_F(ShopTest, ARowThatCannotBeGrantedIsRefusedBeforeAnythingIsTaken) {
  StartShop(Row(1, "Diamond", "BoxOffer", 10, "-", 0, "1_x_3") + Row(2, "Diamond", "Hat", 10, "-", 0) +
            Row(3, "Diamond", "Boost", 10, "-", 0) + Row(4, "Dollar", "Diamond", 10, "-", 5) +
            Row(5, "Diamond", "BoxOffer", 10, "-", 0, "1_2_-3"));
  // Twice the price of a row, so no refusal here can be put down to a lack of diamonds. Item 4
  // also gets a free use, which must survive the refusal.
  Coins().AddDiamond(20);
  Tidewell::ParkSeams::Shop().SetFreeNum(4, 1);
  for (int item = 1; item <= 5; ++item) {
    SCOPED_TRACE(item);
    engine::LogCapture log;
    Item(item).Buy();
    EXPECT_TRUE(log.Contains(engine::Culture::Format("Buy:{0} refused, Refdata/Shop", item))) << log.Count("Buy");
  }
  EXPECT_EQ(Coins().mDiamond(), 20.0);
  EXPECT_EQ(Item(4).mKeyItemFreeNum->Val(), 1);
  EXPECT_TRUE(Tidewell::SkinLogic::Instance()->mSkinInfos.empty());
  EXPECT_EQ(events.heard, (Heard{{1, false}, {2, false}, {3, false}, {4, false}, {5, false}}));
}

// A small box holds 2 skins and a big one 6. The offer 1_2_30 is therefore one big box, two small
// ones and 30 diamonds: 6 + 2 x 2 = 10 skins.
TEST_F(ShopTest, TheBoxGrantsDrawIntoTheInventoryAndShowWhatTheyGave) {
  WindowMgr::Instance().RegUIPath("Tidewell/UI");
  StartShop(Row(7, "Free", "SmallBox", 0, "-", 0) + Row(8, "Free", "BigBox", 0, "-", 0) +
            Row(9, "Free", "BoxOffer", 0, "-", 0, "1_2_30"));
  // Points at the window's own list and is no copy, so after the loop it shows what the free box
  // put there. That holds as long as the same window instance is reused.
  const std::vector<Tidewell::SkinInfo*>* shown = nullptr;
  struct Case {
    int item;
    std::size_t skins;
    int diamonds;
  };
  // The inventory adds up over the cases, 2, 8, then 18, while the window lists just the latest
  // box.
  std::size_t owned = 0;
  for (const Case& c : {Case{7, 2, 0}, Case{8, 6, 0}, Case{9, 10, 30}}) {
    SCOPED_TRACE(c.item);
    Item(c.item).Buy();
    PurchaseResultWindow* result = PurchaseResultWindow::Instance();
    ASSERT_NE(result, nullptr);
    shown = &result->mSkinInfos;
    EXPECT_EQ(shown->size(), c.skins);
    EXPECT_EQ(result->mDiamonNum, c.diamonds);
    owned += c.skins;
    EXPECT_EQ(Tidewell::SkinLogic::Instance()->mSkinInfos.size(), owned);
    EXPECT_EQ(events.heard.back(), std::make_pair(c.item, true));
    EXPECT_EQ(Toast(), "") << "the box grants show the result window, not a toast";
  }
  EXPECT_EQ(Coins().mDiamond(), 30.0);
  EXPECT_EQ(events.heard.size(), 3u);

  // The free box: two common hats, shown with no diamonds.
  Tidewell::ParkSeams::Box().FixedSmallBox();
  ASSERT_EQ(shown->size(), 2u);
  // Index 1 is the one Common hat in the fixture's skin table, so both draws must give it; a
  // second copy is kept as a skin of its own.
  for (const Tidewell::SkinInfo* skin : *shown) EXPECT_EQ(skin->mRefSkin->Index, 1);
  EXPECT_EQ(PurchaseResultWindow::Instance()->mDiamonNum, 0);
}

// The fixture has registered the box grants already, so this registration comes second. It must
// return false and leave its lambda uncalled, while the purchase still draws two skins through the
// first grant.
TEST_F(ShopTest, ASecondGrantForAKindIsRefusedAndTheFirstKept) {
  ShopMgr& shop = StartShop(Row(7, "Free", "SmallBox", 0, "-", 0));
  int seconds = 0;
  engine::LogCapture log;
  EXPECT_FALSE(shop.RegShopItemTypeCB(RewardType::SmallBox, [&seconds](ShopItemInfo&) { ++seconds; }));
  EXPECT_TRUE(log.Contains("ShopMgr: a grant for SmallBox is registered already; kept the first"));
  Item(7).Buy();
  EXPECT_EQ(seconds, 0);
  EXPECT_EQ(Tidewell::SkinLogic::Instance()->mSkinInfos.size(), 2u);
}

// For a cash row the cost parameter is the store's product id. Buy alone pays nothing and raises
// no event; the answer arrives later as a broadcast that is matched to its row by that id.
TEST_F(ShopTest, CashRowsWaitForTheStoreWhichThisGameNeverAnswers) {
  StartShop(Row(10, "Cash", "Diamond", 2, "gems100", 100) + Row(11, "Cash", "TmpNoAD", 3, "noadslite", 0));
  engine::LogCapture log;
  Item(10).Buy();
  for (int frame = 0; frame < 5; ++frame) player.Step(0.1f);
  EXPECT_TRUE(events.heard.empty());
  EXPECT_EQ(Coins().mDiamond(), 0.0);

  // What a store would answer.
  Pebblekit::EventManager::Broadcast(LGEventPurchaseSuccess("gems100"));
  // A failure after the success raises an event with false but takes no diamonds back. The unknown
  // id matches no row and raises no buy event.
  Pebblekit::EventManager::Broadcast(LGEventPurchaseFail("gems100"));
  Pebblekit::EventManager::Broadcast(LGEventPurchaseSuccess("unknown"));
  EXPECT_TRUE(log.Contains("ShopMgr OnPurchaseSuccess gems100"));
  EXPECT_EQ(Coins().mDiamond(), 100.0);
  EXPECT_EQ(events.heard, (Heard{{10, true}, {10, false}}));
  EXPECT_EQ(ShopMgr::Instance()->ShopInfoOfPurchaseID("noadslite"), &Item(11));
}

}  // namespace
