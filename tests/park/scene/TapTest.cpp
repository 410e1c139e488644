/*
 * Sends taps to the scene's UserDrag and checks what they reach: block panels, tip bubbles and
 * seats. SetUp boots the park and finds the handler, so a test starts in park 1 with block A still
 * locked. RayOnto aims at an object's collider, and the flag given to Tap says whether the pointer
 * is over the UI. Tests about a panel's content skip the ray, call OnClicked on the block and
 * press the panel's buttons through OnSubmitted. The results are read from the park's data, the
 * wallet and the tutorial index as well as from the scene.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "framework/camera/CameraMgr.h"
#include "framework/pool/ObjectPool.h"
#include "monetisation/guide/GuideMgr.h"
#include "park/model/CoinMgr.h"
#include "park/model/FactoryInfo.h"
#include "park/model/ProducerBlockInfo.h"
#include "park/model/ProducerInfo.h"
#include "park/scene/ParkViewFixture.h"
#include "park/scene/Producer.h"
#include "park/scene/ProducerBlock.h"
#include "park/scene/SeatTip.h"
#include "park/scene/UserDrag.h"
#include "framework/util/Util.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/AdsHandler.h"
#include "shell/DataMgr.h"
#include "shell/FrameworkUtil.h"
#include "ui/coin/FxEarnProxy.h"

using Tidewell::ProducerBlock;
using Tidewell::ProducerType;

namespace {

// A ray straight down onto the middle of the object's collider.
engine::Ray RayOnto(const engine::SceneObject& object) {
  engine::RayHit ignored;
  // The hit is not used, and the ray starts far below the park and points away from it. The cast
  // has to stay ahead of the reads of the collider's bounds below.
  engine::Physics::CastRay(engine::Ray({0, -1000, 0}, {0, -1, 0}), ignored);
  const engine::Collider* collider = object.GetComponent<engine::Collider>();
  EXPECT_NE(collider, nullptr) << object.name();
  // The ASSERT macros of gtest need a function that returns void, so a missing collider is
  // reported by the EXPECT above and then answered with a default ray.
  if (!collider) return {};
  const engine::Vec3 centre = (collider->boundsMin() + collider->boundsMax()) * 0.5f;
  // Starts 50 units above the centre of the collider, so the point at distance 50 along the ray is
  // that centre; the pointer test below makes use of this.
  return engine::Ray(centre + engine::Vec3{0, 50, 0}, {0, -1, 0});
}

// A ray into the sky: it hits nothing.
const engine::Ray kNothing({0, 50, 0}, {0, 1, 0});

class TapTest : public ParkViewTest {
 protected:
  void SetUp() override {
    Boot();
    Tidewell::UserDrag* found = engine::Scene::FindComponent<Tidewell::UserDrag>();
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the handler
    // without testing it for null.
    ASSERT_NE(found, nullptr) << "the scene carries the tap handler";
    drag = found;
  }

  // Goes through the current view on each call; a reference kept by a test belongs to the view
  // that was on show when it was taken.
  ProducerBlock& Block(ProducerType type) const { return *View()->GetBlock(type); }
  static Tidewell::ProducerBlockInfo& Info(ProducerType type) { return *Park().BlockOfType(type); }
  static int GuideStep() { return Tidewell::GuideMgr::Instance()->mCurGuideIndex(); }

  // Loads a rewarded ad through the simulated network.
  void LoadAd() {
    Kestrel::AdManager::Instance().Init();
    // Steps one frame at a time and stops as soon as an ad is ready, after at most 200 frames or
    // 10 s of game time.
    for (int frame = 0; frame < 200 && !DataMgr::Instance()->IsRewardADReady(); ++frame) Run(kFrame);
    ASSERT_TRUE(DataMgr::Instance()->IsRewardADReady());
  }

  // The network grants the reward of the ad being shown; the done action follows 0.1 s later.
  void EarnReward() {
    // The reward event has to come before the done callback. The three frames after them make 0.15
    // s, enough to pass the delay of 0.1 s.
    Kestrel::Bundles::Internal::AdsHandler::Instance().OnRVRewardUserEvent.Invoke();
    Kestrel::AdManager::Instance().OnRewardDoneCallBack();
    Run(3 * kFrame);
  }

  Tidewell::UserDrag* drag = nullptr;
};

TEST_F(TapTest, ATapTogglesABlocksPanelOtherTapsCloseItAndAHiddenBlockIgnoresTaps) {
  ProducerBlock& blockA = Block(ProducerType::A);
  const engine::SceneObject& lockPanel = blockA.mNibBlockLockArtView->sceneObject();
  engine::LogCapture log;

  drag->Tap(RayOnto(blockA.sceneObject()), false);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "click ProducerBlock " + blockA.sceneObject().name()));
  EXPECT_TRUE(blockA.mIsUIShow);
  // The same click serves both panels: a locked block opens the locked one and must leave the
  // level panel closed.
  EXPECT_TRUE(blockA.mLockedUI()->mIsShow);
  EXPECT_TRUE(lockPanel.IsActiveSelf());
  EXPECT_FALSE(blockA.mUnlockedUI()->mIsShow);
  EXPECT_FALSE(blockA.mFinger->IsActiveSelf());
  EXPECT_EQ(GuideStep(), 2) << "the first tap on a block is tutorial step 1";

  // Block B waits for block A: hidden, its tap opens nothing and leaves A's panel open.
  drag->Tap(RayOnto(Block(ProducerType::B).sceneObject()), false);
  EXPECT_FALSE(Block(ProducerType::B).mIsUIShow);
  EXPECT_TRUE(blockA.mIsUIShow);

  drag->Tap(RayOnto(blockA.sceneObject()), false);
  EXPECT_FALSE(blockA.mIsUIShow);
  EXPECT_FALSE(lockPanel.IsActiveSelf());
  drag->Tap(RayOnto(blockA.sceneObject()), false);
  ASSERT_TRUE(blockA.mIsUIShow);
  // Over the UI a tap reaches no block.
  drag->Tap(RayOnto(blockA.sceneObject()), true);
  EXPECT_TRUE(blockA.mIsUIShow);
  drag->Tap(kNothing, false);
  EXPECT_FALSE(blockA.mIsUIShow);
  EXPECT_FALSE(lockPanel.IsActiveSelf());
}

TEST_F(TapTest, APressOfThePointerBecomesTheMainCamerasRay) {
  ProducerBlock& blockA = Block(ProducerType::A);
  const engine::Camera& camera = *Pebblekit::CameraMgr::Instance()->mCamera;
  const engine::Ray down = RayOnto(blockA.sceneObject());
  // Turns the collider's centre into a screen position. The handler has to go the other way, from
  // screen to ray, and hit the same block.
  const engine::Vec3 screen = camera.WorldToScreen(down.GetPoint(50.0f));
  engine::Input::Press({screen.x, screen.y});
  // One frame runs after the press and another after the release, so the handler gets to see both
  // states of the pointer.
  Run(kFrame);
  engine::Input::Release({screen.x, screen.y});
  Run(kFrame);
  EXPECT_TRUE(blockA.mIsUIShow);
}

TEST_F(TapTest, TheLockedPanelShowsTheCostAndUnlocksOnlyWithEnoughCoins) {
  ProducerBlock& blockA = Block(ProducerType::A);
  Tidewell::ProducerBlockInfo& info = Info(ProducerType::A);
  // Moves the tutorial past step 1 by hand, because the panel's own finger belongs to step 2.
  Tidewell::GuideMgr::Instance()->TriggerGuide(1, false);
  blockA.OnClicked();
  const Tidewell::NibBlockLockArtView& art = *blockA.mNibBlockLockArtView;
  EXPECT_EQ(art.mTxtUnlockedCost->text(), FrameworkUtil::ShortStr(info.UnlockCost()));
  EXPECT_TRUE(art.mFinger->IsActiveSelf()) << "tutorial step 2 points at the unlock button";

  // Adding the negative of the balance brings the wallet to exactly zero, whatever the game starts
  // with.
  Tidewell::CoinMgr::Instance()->AddCoin(-Tidewell::CoinMgr::Instance()->mCoin());
  Run(1.0f);
  EXPECT_FALSE(art.mUnlockedBtn->interactable());
  // Calls the unlock directly, past the disabled button, so the method has to check the coins
  // itself.
  blockA.mLockedUI()->OnUnlock();
  EXPECT_FALSE(info.mIsUnlocked());

  engine::LogCapture log;
  blockA.mLockedUI()->Show();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "LockedUI Show Again"));

  // The wallet's change reaches the open panel.
  Tidewell::CoinMgr::Instance()->AddCoin(info.UnlockCost());
  Run(1.0f);
  EXPECT_TRUE(art.mUnlockedBtn->interactable());
  art.mUnlockedBtn->OnSubmitted();
  EXPECT_TRUE(info.mIsUnlocked());
  EXPECT_FALSE(blockA.mIsUIShow) << "an unlock closes the panels";
  EXPECT_EQ(GuideStep(), 3);
  EXPECT_TRUE(blockA.mUnlocked->IsActiveSelf());
  EXPECT_TRUE(Block(ProducerType::B).mLocked->IsActiveSelf()) << "the next block appears, locked";
}

TEST_F(TapTest, TutorialStepsThreeAndFourPointAtTheBlockAndItsLevelButton) {
  ProducerBlock& blockA = Block(ProducerType::A);
  Tidewell::ProducerBlockInfo& info = Info(ProducerType::A);
  Tidewell::GuideMgr::Instance()->TriggerGuide(1, false);
  // The unlock below goes through the model and not through taps, so steps 1 and 2 are completed
  // by hand to reach step 3.
  Tidewell::GuideMgr::Instance()->TriggerGuide(2, false);
  info.OnUnlock();
  // The finger of step 3 needs a block that can pay for its next level, so the coins come before
  // the check.
  Tidewell::CoinMgr::Instance()->AddCoin(info.UpMainLVCost());
  Run(1.0f);
  ASSERT_EQ(GuideStep(), 3);
  EXPECT_TRUE(blockA.mFinger->IsActiveSelf()) << "step 3 points at a block that can level up";

  blockA.OnClicked();
  EXPECT_EQ(GuideStep(), 4);
  EXPECT_FALSE(blockA.mFinger->IsActiveSelf());
  const Tidewell::NibBlockUnlockArtView& art = *blockA.mNibBlockUnlockArtView;
  EXPECT_TRUE(art.mFinger->IsActiveSelf()) << "step 4 points at the level-up button";
  art.mUpgrade->OnSubmitted();
  EXPECT_EQ(info.mLevel(), 2);
  EXPECT_EQ(GuideStep(), 5);
  EXPECT_FALSE(art.mFinger->IsActiveSelf());
}

TEST_F(TapTest, TheLevelPanelShowsTheBlockAndMAXAtTheTop) {
  ProducerBlock& blockA = Block(ProducerType::A);
  Tidewell::ProducerBlockInfo& info = Info(ProducerType::A);
  info.OnUnlock();
  blockA.OnClicked();
  ASSERT_TRUE(blockA.mUnlockedUI()->mIsShow);
  const Tidewell::NibBlockUnlockArtView& art = *blockA.mNibBlockUnlockArtView;
  EXPECT_TRUE(art.sceneObject().IsActiveSelf());
  EXPECT_FALSE(blockA.mNibBlockLockArtView->sceneObject().IsActiveSelf());
  EXPECT_EQ(art.mTxtLevel->text(), "Level 1");
  EXPECT_EQ(art.mTxtName->text(), info.mProducterName());
  EXPECT_EQ(art.mTxtTime->text(), Util::ShortStr(info.ProduceSecs(), false, false) + "s");

  const int stars = info.mFacMaxStarLevel();
  const engine::SceneObject& slots = *art.mStarLevel;
  for (std::size_t i = 0; i < slots.childCount(); ++i) {
    // The slots are filled from the left: with three stars, slots 0 to 2 are on and the rest are
    // off.
    EXPECT_EQ(slots.GetChild(i).IsActiveSelf(), static_cast<int>(i) < stars) << "slot " << i;
  }

  Tidewell::CoinMgr::Instance()->AddCoin(info.UpMainLVCost());
  Run(1.0f);
  art.mUpgrade->OnSubmitted();
  EXPECT_EQ(art.mTxtLevel->text(), "Level 2") << "the level-up event refreshes the open panel";

  while (info.mLevel() < Park().mMaxBlockLV()) info.OnUpMainLV();
  // The levels above were raised through the model while the panel was open, so the text and both
  // buttons must have followed the level events without a new click.
  EXPECT_EQ(art.mTxtUpgradeCost->text(), "MAX");
  EXPECT_FALSE(art.mUpgrade->interactable());
  EXPECT_FALSE(art.mBtnAd->sceneObject().IsActiveSelf());
}

TEST_F(TapTest, TheAdButtonAppearsOnceAnAdLoadsAndAnAdLevelUpStopsAtTheMaximum) {
  ProducerBlock& blockA = Block(ProducerType::A);
  Tidewell::ProducerBlockInfo& info = Info(ProducerType::A);
  info.OnUnlock();
  const int maxLevel = Park().mMaxBlockLV();
  while (info.mLevel() < maxLevel - 4) info.OnUpMainLV();
  // Whether an ad is ready this early is not fixed, so the button is compared with the state at
  // the click instead of with a set value.
  const bool readyAtStart = DataMgr::Instance()->IsRewardADReady();
  blockA.OnClicked();
  const Tidewell::NibBlockUnlockArtView& art = *blockA.mNibBlockUnlockArtView;
  EXPECT_EQ(art.mBtnAd->sceneObject().IsActiveSelf(), readyAtStart);
  LoadAd();
  ASSERT_TRUE(art.mBtnAd->sceneObject().IsActiveSelf()) << "a loaded ad shows the button on the open panel";
  EXPECT_EQ(art.mTxtAdLeft->text(), "5/5");

  art.mBtnAd->OnSubmitted();
  EarnReward();
  EXPECT_EQ(info.mLevel(), maxLevel) << "four levels below the top, an ad gives four";
  // One of the five ads has been used, and it counts as one however many levels it gave.
  EXPECT_EQ(Park().mUpgradeADNum(), 4);
  EXPECT_EQ(art.mTxtUpgradeCost->text(), "MAX");
  EXPECT_FALSE(art.mBtnAd->sceneObject().IsActiveSelf());
}

TEST_F(TapTest, TipsGrowOneBubbleThatATapPaysOnceEvenUnderTheUI) {
  Info(ProducerType::A).OnUnlock();
  Tidewell::Producer& seat = *View()->mProducers().begin()->second;
  const double tip = Park().mTipVal();
  seat.CreateTip();
  // The second tip adds to the bubble of the first: one child in the container, worth twice the
  // tip.
  seat.CreateTip();
  Tidewell::SeatTip* bubble = seat.mSeatTip();
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(seat.mTipContainer->childCount(), 1u);
  EXPECT_DOUBLE_EQ(bubble->mTipVal(), 2 * tip);

  Tidewell::CoinMgr& coins = *Tidewell::CoinMgr::Instance();
  const double before = coins.mCoin();
  const engine::Ray onBubble = RayOnto(bubble->sceneObject());
  engine::LogCapture log;
  // The flag says that the pointer is over the UI, which stops taps on blocks and seats, but a
  // bubble must still pay.
  drag->Tap(onBubble, true);
  EXPECT_DOUBLE_EQ(coins.mCoin(), before + 2 * tip);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "click seatTip " + bubble->sceneObject().name()));
  EXPECT_FALSE(bubble->mModel->IsActiveSelf());
  EXPECT_EQ(View()->EarnCount(), 1u);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "click producer ")) << "under the UI only the tip";

  drag->Tap(onBubble, true);
  // Tried through the handler and then directly, so the bubble itself has to remember that it has
  // paid.
  bubble->OnClicked();
  EXPECT_DOUBLE_EQ(coins.mCoin(), before + 2 * tip) << "a bubble pays once";

  // A tip during the fade starts a new bubble; the old one goes back to the pool.
  seat.CreateTip();
  ASSERT_NE(seat.mSeatTip(), nullptr);
  EXPECT_NE(seat.mSeatTip(), bubble);
  // The new bubble starts again from a single tip; the two that were already paid must not carry
  // over.
  EXPECT_DOUBLE_EQ(seat.mSeatTip()->mTipVal(), tip);
  // The two extra frames take the clock past the delay, so that the check does not sit right on
  // its edge.
  Run(Tidewell::SeatTip::kClearDelaySecs + 2 * kFrame);
  EXPECT_FALSE(bubble->sceneObject().IsActiveSelf());
  EXPECT_EQ(bubble->sceneObject().parent(), ObjectPool::Instance().PoolTrans());
  Run(FxEarnProxy::kShowSecs);
  EXPECT_EQ(View()->EarnCount(), 0u) << "an earn text that ended leaves the park's list";
}

TEST_F(TapTest, ASeatTapOnAnUnlockedSeatChangesNothingAndWinsOverItsBlock) {
  Info(ProducerType::A).OnUnlock();
  Tidewell::Producer& seat = *View()->mProducers().begin()->second;
  engine::LogCapture log;
  drag->Tap(RayOnto(seat.sceneObject()), false);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "click producer " + seat.sceneObject().name()));
  // The ray comes straight down onto a seat of this block, so a tap passed on to the block as well
  // would have opened its panel.
  EXPECT_FALSE(Block(ProducerType::A).mIsUIShow);
  EXPECT_TRUE(seat.mProducerInfo()->mIsUnlocked());
}

TEST_F(TapTest, ACarComesBackToItsBoardingPositionWhateverTheSpeedAndRunsToTheFarEnd) {
  // The car belongs to block C, so the blocks have to be unlocked before its seat exists in the
  // view.
  for (const auto& [type, block] : Park().mProducerBlocks()) {
    if (!block->mIsUnlocked()) block->OnUnlock();
  }
  Tidewell::Producer* car = nullptr;
  for (const auto& [id, seat] : View()->mProducers()) {
    if (seat->mProducerInfo()->mProducerType() == ProducerType::C) car = seat;
  }
  ASSERT_NE(car, nullptr);
  const engine::Vec3 target = car->mCarTargetPoint->position();
  EXPECT_LT(engine::Vec3::Distance(car->mPlayItem->position(), target), 1e-3f) << "a car waits at the far end";
  EXPECT_FALSE(car->mIsCarReady());

  // A speed boost that ends after the return: the car stands on its boarding position, ready.
  DataMgr::Instance()->mTouchSpeed = 3.0f;
  car->CarBack();
  Run(10.0f);
  // Back to normal before the outward run, so only the return is made under the boost.
  DataMgr::Instance()->mTouchSpeed = 1.0f;
  EXPECT_LT(engine::Vec3::Distance(car->mPlayItem->position(), car->mCarInitPos), 1e-4f);
  EXPECT_TRUE(car->mIsCarReady());

  int arrivals = 0;
  car->CarStart([&arrivals] { ++arrivals; });
  Run(20.0f);
  // The callback has to fire once on arrival and not again in the frames that follow; 20 s leaves
  // time for both.
  EXPECT_EQ(arrivals, 1);
  // The car may stop up to 0.1 short of the far end, with a little added for rounding, while the
  // return above must meet its position far more closely.
  EXPECT_LT(engine::Vec3::Distance(car->mPlayItem->position(), target), 0.1f + 1e-4f);
  EXPECT_FALSE(car->mIsCarReady());
}

}  // namespace
