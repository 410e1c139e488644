// The park screens and the seat reward label in the shipped game, booted headless.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/PointerRouter.h"
#include "features/FeatureParkStub.h"
#include "features/parkscreens/HintNewFactoryWindow.h"
#include "features/parkscreens/NewWorldWindow.h"
#include "features/parkscreens/Product.h"
#include "framework/camera/CameraMgr.h"
#include "framework/events/EventManager.h"
#include "framework/pool/ObjectPool.h"
#include "framework/util/Util.h"
#include "park/model/FactoryMgr.h"
#include "park/model/ProducerInfo.h"
#include "park/model/Wallet.h"
#include "park/scene/ParkViewFixture.h"
#include "park/scene/Producer.h"
#include "shell/events/MoneyEvents.h"
#include "ui/toast/MsgTipWindow.h"

namespace {

// A park facade whose unlock answer the test sets, counting the unlocks asked for.
class UnlockStub : public FeatureParkStub {
 public:
  bool canUnlock = false;
  int unlocks = 0;
  bool mCanUnlock() override { return canUnlock; }
  // The call is counted before the answer is given, so a refused unlock shows up in the count as
  // well.
  bool UnlockCurWorld() override {
    ++unlocks;
    return canUnlock;
  }
};

}  // namespace

// Boot runs before each test body, so a body can use the park, its view and the windows straight
// away.
class ParkScreensTest : public ParkViewTest {
 protected:
  void SetUp() override { Boot(); }

  // The assertions return from this helper, not from the test that called it, so after a failed
  // tap the test body still runs on.
  static void Tap(const engine::Ref<engine::Button>& button) {
    ASSERT_NE(button.Get(), nullptr);
    ASSERT_TRUE(engine::PointerRouter::TapObject(button->sceneObject()));
  }
  // A toast that was never made, is closed or has no art reads as false, because the pointers are
  // checked from left to right before the text is read.
  static bool ToastSays(const std::string& text) {
    const MsgTipWindow* toast = MsgTipWindow::Instance();
    return toast && toast->hasOpen && toast->mMsgTipArtWin && toast->mMsgTipArtWin->txtTitle->text() == text;
  }
};

TEST_F(ParkScreensTest, TheParkHintShowsTheCurrentParkAndEnterClosesItAskingForAnInterstitial) {
  HintNewFactoryWindow::OpenWindow();
  HintNewFactoryWindow* hint = HintNewFactoryWindow::Instance();
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->hasOpen);
  EXPECT_EQ(hint->mArtWin->txtName->text(), "Sunny Cove");
  // The sprite is checked for null first, since two null sprites would pass the comparison below.
  ASSERT_NE(hint->mArtWin->mImgCurWorld->sprite(), nullptr);
  EXPECT_EQ(hint->mArtWin->mImgCurWorld->sprite(), Park().mRefFactory().ThumbnailSprite());
  Run(0.5f);
  // The capture starts after the window has opened, which ties the interstitial line to the tap on
  // Enter.
  engine::LogCapture log;
  Tap(hint->mArtWin->btnEnter);
  EXPECT_FALSE(hint->hasOpen);
  EXPECT_TRUE(log.Contains("DataMgr  ShowInterstitialAD "));
}

TEST_F(ParkScreensTest, TheWorldUnlockStaysDisabledOnAnUnlockedParkAndEnteringShowsWhyNot) {
  NewWorldWindow* world = NewWorldWindow::Instance();
  ASSERT_NE(world, nullptr);
  world->OpenWindow(2e8);
  EXPECT_EQ(world->mArtWin->mTextCost->text(), "200M");
  // With 1e12 coins against a price of 2e8, a shortage of coins cannot be what keeps the button
  // disabled. The broadcast makes the open window judge again.
  Tidewell::Wallet::AddCoin(1e12);
  Pebblekit::EventManager::Broadcast(LGCoinOptChange{});
  EXPECT_FALSE(world->mArtWin->mBtnEnter->interactable()) << "park 1 is already unlocked";
  Run(0.5f);
  const double coins = Tidewell::Wallet::Coins();
  // The button is disabled, so the handler is called directly. It has to refuse by itself: show
  // the toast, take no coins and leave the window open.
  world->OnClickEnter();
  EXPECT_TRUE(ToastSays("Requirements not met!"));
  EXPECT_EQ(Tidewell::Wallet::Coins(), coins);
  EXPECT_TRUE(world->hasOpen);
}

TEST_F(ParkScreensTest, TheWorldUnlockFollowsTheFacadeOnEveryCoinChangeWhileOpen) {
  UnlockStub stub;
  Tidewell::FactoryMgr::Instance().RegFactory(&stub);
  NewWorldWindow* world = NewWorldWindow::Instance();
  ASSERT_NE(world, nullptr);
  engine::Button& enter = *world->mArtWin->mBtnEnter;
  // The answer is set before OpenWindow because the window asks the facade while it opens.
  stub.canUnlock = true;
  world->OpenWindow(1500.0);
  EXPECT_TRUE(enter.interactable()) << "checked on open";
  EXPECT_EQ(world->mArtWin->mTextCost->text(), "1.5K");
  Run(0.5f);
  Tap(world->mArtWin->mBtnEnter);
  EXPECT_EQ(stub.unlocks, 1);
  EXPECT_TRUE(world->hasOpen) << "the window stays open";

  stub.canUnlock = false;
  Pebblekit::EventManager::Broadcast(LGCoinOptChange{});
  EXPECT_FALSE(enter.interactable());
  stub.canUnlock = true;
  Pebblekit::EventManager::Broadcast(LGCoinOptChange{});
  EXPECT_TRUE(enter.interactable());

  // Closed, it no longer listens.
  world->CloseWindow();
  // The answer turns false but the button keeps its enabled state from before the close, which
  // shows that the closed window ignored the broadcast.
  stub.canUnlock = false;
  Pebblekit::EventManager::Broadcast(LGCoinOptChange{});
  EXPECT_TRUE(enter.interactable());
  // The stub lives on the stack, so the real facade is registered again before the stub goes out
  // of scope.
  Tidewell::FactoryMgr::Instance().RegFactory(Tidewell::FactoryDataMgr::Instance());
}

TEST_F(ParkScreensTest, ASeatRewardLabelShowsTheTicketPriceFacesTheCameraAndGoesBackToThePool) {
  Tidewell::ProducerBlockInfo& block = *Park().BlockOfType(Tidewell::ProducerType::A);
  block.OnUnlock();
  // The view gets a moment to build the producers of the newly unlocked block; the seat below is
  // the first of them.
  Run(0.1f);
  ASSERT_FALSE(View()->mProducers().Empty());
  Tidewell::Producer& seat = *View()->mProducers().begin()->second;
  ASSERT_NE(seat.mProducerInfo(), nullptr);
  while (block.mLevel() < 8) block.OnUpMainLV();

  engine::SceneObject* object = ObjectPool::Instance().Get("Tidewell/Other/Product", &seat.sceneObject(), true);
  ASSERT_NE(object, nullptr);
  Product* label = object->GetComponent<Product>();
  ASSERT_NE(label, nullptr);
  label->SetData(seat);
  EXPECT_EQ(label->mProducer(), &seat);
  EXPECT_EQ(label->mRewardCoin, block.UnitPrice());
  EXPECT_GT(label->mRewardCoin, 0.0);
  // The expected text comes from the same formatter and the block's own price, so the check holds
  // whatever the price tables contain.
  EXPECT_EQ(label->mTxtReward->text(), Util::ShortStr(block.UnitPrice(), false, false));
  EXPECT_TRUE(label->mTxtReward->sceneObject().IsActiveSelf());

  label->LogicUpdate();
  const engine::SceneObject* camera = Pebblekit::CameraMgr::Instance()->mCameraTrans();
  ASSERT_NE(camera, nullptr);
  // Forward and up are both compared, because a matching forward alone would still let the label
  // roll around the view axis. The tolerance absorbs float error.
  EXPECT_LT((label->mTxtReward->sceneObject().forward() - camera->forward()).Magnitude(), 1e-4f);
  EXPECT_LT((label->mTxtReward->sceneObject().up() - camera->up()).Magnitude(), 1e-4f);

  // One call undoes the whole setup: the text is hidden and the object is deactivated and moved
  // under the pool's root.
  label->ClearData();
  EXPECT_FALSE(label->mTxtReward->sceneObject().IsActiveSelf());
  EXPECT_FALSE(object->IsActiveSelf());
  EXPECT_EQ(object->parent(), ObjectPool::Instance().PoolTrans());
  // The idle count is looked up by the name of the cloned object, not by the path that was given
  // to Get.
  EXPECT_EQ(ObjectPool::Instance().IdleCount("Product(Clone)"), 1u);
}
