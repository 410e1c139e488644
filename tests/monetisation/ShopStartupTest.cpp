/*
 * Boots the startup scene over the real assets and checks what start-up leaves behind: an enabled
 * shop with one entry per table row, a stored free use for item 1 and the three box grants in a
 * fixed order. It then asks for the free small box and expects the result window and two skins in
 * the inventory.
 */
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "monetisation/shop/ShopMgr.h"
#include "monetisation/shop/ui/PurchaseResultWindow.h"
#include "park/model/ParkSeams.h"
#include "park/skins/SkinLogic.h"
#include "shell/GameLaunch.h"
#include "shell/ShellFixture.h"
#include "shell/StartupScene.h"

namespace {

class ShopStartupTest : public ShellTest {
 protected:
  ShopStartupTest() { engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR); }

  void Boot() {
    ASSERT_TRUE(Tidewell::LoadStartupScene());
    // Start-up spreads over frames, so this steps at most 30 of 0.05 s, 1.5 s in all, and stops
    // early once inited is set.
    for (int frame = 0; frame < 30 && !Tidewell::GameLaunch::Instance()->inited; ++frame) player.Step(0.05f);
    ASSERT_TRUE(Tidewell::GameLaunch::Instance()->inited);
  }
};

TEST_F(ShopStartupTest, StartUpBuildsTheShopGivesItemOneItsFreeUseAndHandsTheFreeBoxItsHats) {
  engine::LogCapture log;
  Boot();
  EXPECT_FALSE(log.Contains("error RefShop"));
  ASSERT_TRUE(ShopMgr::IsEnabled);
  ShopMgr* shop = ShopMgr::Instance();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->mItemInfoDic.Size(), RefShop::cacheMap.Size());
  EXPECT_GE(shop->mItemInfoDic.Size(), 8u);
  EXPECT_EQ(Store().GetInt("Shop_1_FreeNum"), 1);
  ASSERT_EQ(shop->mShopItemTypeCBs.Size(), 3u);
  EXPECT_EQ(shop->mShopItemTypeCBs.At(0).first, RewardType::SmallBox);
  EXPECT_EQ(shop->mShopItemTypeCBs.At(1).first, RewardType::BigBox);
  EXPECT_EQ(shop->mShopItemTypeCBs.At(2).first, RewardType::BoxOffer);

  Tidewell::ParkSeams::Box().FixedSmallBox();
  for (int frame = 0; frame < 6; ++frame) player.Step(0.05f);
  ASSERT_NE(Tidewell::PurchaseResultWindow::Instance(), nullptr);
  EXPECT_TRUE(Tidewell::PurchaseResultWindow::Instance()->hasOpen);
  EXPECT_EQ(Tidewell::SkinLogic::Instance()->mSkinInfos.size(), 2u);
}

}  // namespace
