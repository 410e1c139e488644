/*
 * Opens the new-floor, get-more and floor-reset windows and follows what their buttons lead to: a
 * preview model given back to the pool, an interstitial asked for, or a rewarded ad whose reward
 * broadcasts an event. The fixture sets up the pool with a small floor model and the data manager
 * before a test opens a window. Ad paths need AdReady before the tap and Earn after it, because
 * the game event follows the reward and not the tap. Broadcasts are noted as text in order, and
 * interstitial requests are recognised by their log line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Sprites.h"
#include "engine/scene/Template.h"
#include "engine/ui/PointerRouter.h"
#include "features/FeatureFixture.h"
#include "features/parkscreens/NewFloorGetMoreWindow.h"
#include "features/parkscreens/NewFloorWindow.h"
#include "features/parkscreens/ResetFloorWindow.h"
#include "framework/events/EventManager.h"
#include "framework/pool/ObjectPool.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/AdsHandler.h"
#include "shell/DataMgr.h"
#include "shell/events/FloorAndHeroEvents.h"
#include "ui/toast/MsgTipWindow.h"

namespace {

// A sixteenth of a second is exact in binary, so summed frame times carry no rounding error.
constexpr float kFrame = 0.0625f;
constexpr const char* kInterstitial = "DataMgr  ShowInterstitialAD ";

}  // namespace

class FloorScreensTest : public FeatureTest {
 protected:
  // The model has a child so that a test can see whether the UI layer reaches below the root.
  void SetUp() override {
    FeatureTest::SetUp();
    ObjectPool::Instance().Init();
    ObjectPool::Instance().RegPrefab(engine::Template::Parse(
        R"({"name": "FloorB", "children": [{"name": "Stairs"}]})", "Floors/FloorB"));
    dataMgr = &engine::SceneObject::Create("DataMgr").AddComponent<DataMgr>();
    dataMgr->Init("Tidewell");
    Pebblekit::EventManager::AddListener(this, &FloorScreensTest::OnSummon);
    Pebblekit::EventManager::AddListener(this, &FloorScreensTest::OnPrestige);
  }

  void OnSummon(const UIEventSummonCurLevelHeroByAD& e) { heard.push_back("summon " + std::to_string(e.mLevel)); }
  void OnPrestige(const UIEventPrestigeUpgrade& e) {
    heard.push_back("prestige " + std::to_string(e.mFactoryID) + "/" + std::to_string(e.mFloorID));
  }

  // The ad stand-in fills its rewarded slot.
  void AdReady() {
    // Filling the slot takes time, so frames run until it is ready, for at most 400 frames or 25
    // s.
    Kestrel::AdManager::Instance().Init();
    for (int frame = 0; frame < 400 && !dataMgr->IsRewardADReady(); ++frame) Frames(1, kFrame);
    ASSERT_TRUE(dataMgr->IsRewardADReady());
  }
  // The network's earned-reward callback; the game's reward comes 0.1 s later.
  void Earn() {
    // Four frames are 0.25 s, enough to pass the 0.1 s wait before the game's reward.
    Kestrel::Bundles::Internal::AdsHandler::Instance().OnRVRewardUserEvent.Invoke();
    Frames(4, kFrame);
  }
  // A failed assertion here leaves only this helper; the calling test goes on.
  static void Tap(const engine::Ref<engine::Button>& button) {
    ASSERT_NE(button.Get(), nullptr);
    ASSERT_TRUE(engine::PointerRouter::TapObject(button->sceneObject()));
  }
  // The object has to be inactive and also under the pool's own parent; being hidden alone does
  // not show that it was given back.
  static bool Pooled(const engine::Ref<engine::SceneObject>& model) {
    return !model->IsActiveSelf() && model->parent() == ObjectPool::Instance().PoolTrans();
  }

  DataMgr* dataMgr = nullptr;
  std::vector<std::string> heard;
};

TEST_F(FloorScreensTest, TheNewFloorShowsItsModelTurningAndOkGivesItBackWithTheInterstitialAskedFor) {
  NewFloorWindow* floor = NewFloorWindow::Instance();
  ASSERT_NE(floor, nullptr);
  ASSERT_NE(floor->mModelShowView, nullptr);
  // Both passes use the same window, so the second also shows that it takes a new model after
  // giving back the first.
  for (const bool showAD : {true, false}) {
    SCOPED_TRACE(showAD);
    engine::LogCapture log;
    floor->OpenWindow("Floors/FloorB", showAD);
    EXPECT_TRUE(floor->hasOpen);
    const ModelShowView& view = *floor->mModelShowView;
    // A copy of the reference, because OK clears the view's own and the model must still be
    // checked afterwards.
    const engine::Ref<engine::SceneObject> model = view.mModel;
    ASSERT_NE(model.Get(), nullptr);
    EXPECT_EQ(model->parent(), view.mModelShowArtView->mModelRotateContainer.Get());
    EXPECT_EQ(model->GetChild(0).layer(), ModelShowView::kUILayer);
    EXPECT_EQ(view.mIndex, 0);
    EXPECT_TRUE(view.mIsFinalSelected());
    EXPECT_TRUE(view.mModelShowArtView->mFinalSelectEffect->IsActiveSelf());
    Frames(8, kFrame);
    EXPECT_GT(view.mModelShowArtView->mModelRotateContainer->localEulerAngles().y, 0.0f) << "it turns";

    Tap(floor->mArtWin->btnOK);
    EXPECT_FALSE(floor->hasOpen);
    EXPECT_TRUE(Pooled(model));
    EXPECT_EQ(view.mModel.Get(), nullptr);
    EXPECT_EQ(log.Contains(kInterstitial), showAD);
  }
}

TEST_F(FloorScreensTest, GetMoreShowsThePriceAndItsAdAsksForAHeroOfTheStoredLevelOnlyOnceEarned) {
  NewFloorGetMoreWindow* more = NewFloorGetMoreWindow::Instance();
  ASSERT_NE(more, nullptr);
  engine::LogCapture log;
  more->OpenWindow(4, "Floors/FloorB", 12345.0, false);
  // 12345 is shortened to 12.3K, while the 5 further down is shown in full.
  EXPECT_EQ(more->mArtWin->mPrice->text(), "+12.3K");
  const engine::Ref<engine::SceneObject> model = more->mModelShowView->mModel;
  ASSERT_NE(model.Get(), nullptr);
  Frames(8, kFrame);

  // No ad ready: the preview is given back and the window closes all the same, and nothing is asked for.
  Tap(more->mArtWin->btnMore);
  EXPECT_FALSE(more->hasOpen);
  EXPECT_TRUE(Pooled(model));
  EXPECT_TRUE(log.Contains("DataMgr commonAdType:CommonAD_MoreBall"));
  ASSERT_NE(MsgTipWindow::Instance(), nullptr);
  EXPECT_TRUE(MsgTipWindow::Instance()->hasOpen);
  // Long enough for a delayed reward to arrive, so the empty list means that none was on its way.
  Frames(4, kFrame);
  EXPECT_TRUE(heard.empty());

  AdReady();
  // The level differs from the 4 of the first opening, so the event shows that the latest
  // opening's level is used.
  more->OpenWindow(6, "Floors/FloorB", 5.0, false);
  EXPECT_EQ(more->mArtWin->mPrice->text(), "+5");
  Frames(8, kFrame);
  Tap(more->mArtWin->btnMore);
  EXPECT_TRUE(heard.empty()) << "not before the reward is earned";
  Earn();
  EXPECT_EQ(heard, std::vector<std::string>{"summon 6"});
  // The log has been captured since before the first opening, so this covers both openings that
  // passed false.
  EXPECT_FALSE(log.Contains(kInterstitial));

  // OK takes the plain way out, with the interstitial asked for.
  more->OpenWindow(6, "Floors/FloorB", 5.0, true);
  Frames(8, kFrame);
  Tap(more->mArtWin->btnOK);
  EXPECT_FALSE(more->hasOpen);
  EXPECT_TRUE(log.Contains(kInterstitial));
  // Still the one summon from the ad; OK adds none.
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(FloorScreensTest, TheFloorResetShowsTheStagesProfitAndNextIconSetBeforeItFirstOpens) {
  ResetFloorWindow* reset = ResetFloorWindow::Instance();
  ASSERT_NE(reset, nullptr);
  TQArt::ResetFloorArtWin& art = *reset->mArtWin;
  // Six icons serve the next stages 0 to 5, so current levels from -1 to 4 have one.
  ASSERT_EQ(art.mLevelSprites.size(), 6u);
  struct Case {
    int level;
    double profit;
    const char* current;
    const char* next;
    const char* profitText;
    const char* icon;
  };
  // Profit is shown as the gain over 1 in whole percent: 1.125 gives 12.5 and rounds to 13, 1.004
  // gives 0.4 and rounds to 0. The last case leaves Prestige_0 showing, which the checks after
  // this loop rely on.
  const Case cases[] = {
      {2, 1.5, "Stage 2 - MAX", "Stage 3", "Profit + 50%", "Tidewell/RefTextures/Prestige_3"},
      {0, 1.125, "Stage 0 - MAX", "Stage 1", "Profit + 13%", "Tidewell/RefTextures/Prestige_1"},
      {4, 3.0, "Stage 4 - MAX", "Stage 5", "Profit + 200%", "Tidewell/RefTextures/Prestige_5"},
      {1, 1.0, "Stage 1 - MAX", "Stage 2", "Profit + 0%", "Tidewell/RefTextures/Prestige_2"},
      {-1, 1.004, "Stage -1 - MAX", "Stage 0", "Profit + 0%", "Tidewell/RefTextures/Prestige_0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    reset->SetData(3, 7, c.level, c.profit);
    EXPECT_EQ(art.txtCurStage->text(), c.current);
    EXPECT_EQ(art.txtNextStage->text(), c.next);
    EXPECT_EQ(art.txtProfit->text(), c.profitText);
    EXPECT_EQ(art.imgIcon->sprite(), engine::Sprites::Find(c.icon));
  }

  // A level without a next icon keeps the one shown, with an error; the texts still follow.
  for (const int level : {5, -2, 2147483647}) {
    SCOPED_TRACE(level);
    engine::LogCapture log;
    // Next stages 6, -1 and 2147483648 all lie outside the six icons.
    reset->SetData(3, 7, level, 1.5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ResetFloorWindow: no level sprite"));
    EXPECT_EQ(art.imgIcon->sprite(), engine::Sprites::Find("Tidewell/RefTextures/Prestige_0"));
  }
  // The next stage is one more than the largest int, so the sum has to be made in a wider type or
  // it would overflow.
  EXPECT_EQ(art.txtNextStage->text(), "Stage 2147483648");
  EXPECT_FALSE(reset->hasOpen);
}

TEST_F(FloorScreensTest, TheFloorResetBroadcastsItsParkAndFloorOnceItsAdIsEarnedAndCloses) {
  ResetFloorWindow* reset = ResetFloorWindow::Instance();
  ASSERT_NE(reset, nullptr);
  // Set once for both openings. The second follows a close without new data and must still send
  // park 3 and floor 7.
  reset->SetData(3, 7, 1, 1.25);
  ResetFloorWindow::OpenWindow();
  Frames(8, kFrame);
  Tap(reset->mArtWin->btnClose);
  EXPECT_FALSE(reset->hasOpen);
  // Closing with the close button leaves the floor alone and sends nothing.
  EXPECT_TRUE(heard.empty());

  AdReady();
  ResetFloorWindow::OpenWindow();
  Frames(8, kFrame);
  engine::LogCapture log;
  Tap(reset->mArtWin->btnReset);
  EXPECT_TRUE(log.Contains("DataMgr commonAdType:CommonAD_FloorReset"));
  EXPECT_TRUE(reset->hasOpen) << "open until the reward is earned";
  Earn();
  EXPECT_EQ(heard, std::vector<std::string>{"prestige 3/7"});
  EXPECT_FALSE(reset->hasOpen);
}
