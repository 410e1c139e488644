/*
 * Exercises a window that previews hero models, draws one with a roulette that slows down, and
 * broadcasts the confirmed pick. SetUp registers four model templates with the object pool and
 * listens for the selection event, which fills picked. Open passes level 7 and four paths, one
 * more than there are previews. OnReselect starts a draw, and frames run until mStartRandom
 * clears. The OK button then ends the round and returns the models to the pool.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "engine/ui/PointerRouter.h"
#include "features/FeatureFixture.h"
#include "features/windows/HeroSelectWindow.h"
#include "framework/events/EventManager.h"
#include "framework/pool/ObjectPool.h"
#include "shell/DataMgr.h"
#include "shell/events/FloorAndHeroEvents.h"
#include "ui/toast/MsgTipWindow.h"

namespace {

constexpr float kFrame = 0.0625f;

// The child matters: the tests check that the UI layer reaches the objects below the model's root.
std::string ModelJson(const std::string& name) {
  return R"({"name": ")" + name + R"(", "children": [{"name": "Body"}]})";
}

}  // namespace

class HeroSelectWindowTest : public FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    ObjectPool::Instance().Init();
    for (const char* name : {"HeroA", "HeroB", "HeroC", "HeroD"}) {
      // Registered under the path that OpenWindow is given. Idle instances are counted under their
      // own name instead, such as HeroA(Clone).
      ObjectPool::Instance().RegPrefab(engine::Template::Parse(ModelJson(name), std::string("Heroes/") + name));
    }
    pick = HeroSelectWindow::Instance();
    ASSERT_NE(pick, nullptr);
    ASSERT_NE(pick->mHeroSelectArtWin, nullptr);
    // The tests index previews 0 to 2 directly, so the count is settled before any of them runs.
    ASSERT_EQ(pick->mModelShowViews.size(), 3u);
    Pebblekit::EventManager::AddListener(this, &HeroSelectWindowTest::OnSelected);
  }

  void OnSelected(const UIEventHeroSelected& e) { picked.push_back({e.mLevel, e.mIndex}); }

  void Open() { pick->OpenWindow(7, {"Heroes/HeroA", "Heroes/HeroB", "Heroes/HeroC", "Heroes/HeroD"}); }

  const ModelShowView& View(std::size_t i) const { return *pick->mModelShowViews[i]; }
  static bool EffectOn(const engine::Ref<engine::SceneObject>& effect) { return effect->IsActiveSelf(); }
  static float TurnOf(const ModelShowView& view) {
    return view.mModelShowArtView->mModelRotateContainer->localEulerAngles().y;
  }
  // Collects every selected preview rather than the first, so a roulette that leaves two lit shows
  // up.
  std::vector<int> Selected() const {
    std::vector<int> on;
    for (std::size_t i = 0; i < pick->mModelShowViews.size(); ++i) {
      if (View(i).mIsSelected()) on.push_back(static_cast<int>(i));
    }
    return on;
  }

  // Rolls until the roulette stops; returns the game seconds it took.
  float Roll() {
    const double start = engine::Time::elapsed();
    // The limit of 200 frames, 12.5 s, keeps a roulette that never stops from hanging the test;
    // mStartRandom is then still set for the caller to check.
    for (int frame = 0; frame < 200 && pick->mStartRandom; ++frame) Frames(1, kFrame);
    return static_cast<float>(engine::Time::elapsed() - start);
  }

  struct Pick {
    int level;
    int index;
    friend bool operator==(const Pick&, const Pick&) = default;
  };
  HeroSelectWindow* pick = nullptr;
  std::vector<Pick> picked;
};

TEST_F(HeroSelectWindowTest, OpeningShowsOneModelPerPreviewOnTheUiLayerWithTheDefaultPickTurning) {
  engine::LogCapture log;
  Open();
  EXPECT_TRUE(pick->hasOpen);
  EXPECT_TRUE(log.Contains("OpenWindow 3"));
  EXPECT_TRUE(log.Contains("HeroSelectWindow:2=>Heroes/HeroC"));
  EXPECT_FALSE(log.Contains("HeroD")) << "paths beyond the previews are ignored";
  EXPECT_TRUE(log.Contains("OnSelected 0"));
  EXPECT_TRUE(log.Contains("FinalSelectIndex 0"));
  const char* names[] = {"HeroA(Clone)", "HeroB(Clone)", "HeroC(Clone)"};
  for (std::size_t i = 0; i < 3; ++i) {
    const engine::SceneObject* model = View(i).mModel.Get();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->name(), names[i]);
    EXPECT_EQ(model->parent(), View(i).mModelShowArtView->mModelRotateContainer.Get());
    EXPECT_EQ(model->GetChild(0).layer(), ModelShowView::kUILayer);
    EXPECT_EQ(View(i).mIndex, static_cast<int>(i));
  }
  // Opening alone selects preview 0 as the final pick, without a roll.
  EXPECT_EQ(Selected(), std::vector<int>{0});
  EXPECT_TRUE(View(0).mIsFinalSelected());
  EXPECT_TRUE(EffectOn(View(0).mModelShowArtView->mFinalSelectEffect));
  EXPECT_FALSE(EffectOn(View(1).mModelShowArtView->mSelectedEffect));
  Frames(8, kFrame);
  EXPECT_GT(TurnOf(View(0)), 0.0f) << "the final pick turns";
  EXPECT_EQ(TurnOf(View(1)), 0.0f) << "the others stand at their start";
}

TEST_F(HeroSelectWindowTest, AReRollSlowsDownAndNeverLandsOnThePickBefore) {
  Open();
  for (const int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    SCOPED_TRACE(seed);
    engine::Random::Seed(seed);
    // Every seed starts from pick 1, the one index the draw must then avoid.
    pick->mSelecteIndex = 1;
    std::vector<double> steps;
    // The roulette logs one such line per step, so the sink gathers the times of the steps. It
    // holds steps by reference and has to be removed before this pass ends.
    const engine::Log::SinkId sink = engine::Log::AddSink([&steps](engine::LogLevel, std::string_view line) {
      if (line.starts_with("randomIndex:")) steps.push_back(engine::Time::elapsed());
    });
    pick->OnReselect();
    // No confirming while the roulette runs: the button is locked and the old selection cleared
    // until a new pick stands.
    EXPECT_FALSE(pick->mHeroSelectArtWin->btnOK->interactable());
    EXPECT_TRUE(Selected().empty());
    EXPECT_FALSE(View(1).mIsFinalSelected());
    const float took = Roll();
    engine::Log::RemoveSink(sink);

    EXPECT_FALSE(pick->mStartRandom);
    EXPECT_NE(pick->mSelecteIndex, 1);
    EXPECT_EQ(Selected(), std::vector<int>{pick->mSelecteIndex});
    EXPECT_TRUE(View(static_cast<std::size_t>(pick->mSelecteIndex)).mIsFinalSelected());
    EXPECT_TRUE(pick->mHeroSelectArtWin->btnOK->interactable());
    // The final pick comes at the first step at or after 2 s, whose interval is below 0.3 s by then.
    EXPECT_GE(took, 2.0f);
    // One frame is added because a step can only fall on a frame, up to 0.0625 s after its
    // interval has run out.
    EXPECT_LT(took, 2.0f + 0.3f + kFrame);
    // Makes sure the first and the last interval compared below exist and are different ones.
    ASSERT_GE(steps.size(), 4u);
    EXPECT_LE(steps[1] - steps[0], steps.back() - steps[steps.size() - 2]) << "later steps wait longer";
  }
}

TEST_F(HeroSelectWindowTest, ConfirmingGivesTheModelsBackAndBroadcastsTheLevelAndPick) {
  Open();
  // Set directly instead of rolled, so the broadcast index is known and differs from the default
  // 0.
  pick->mSelecteIndex = 2;
  Frames(8, kFrame);
  EXPECT_TRUE(engine::PointerRouter::TapObject(pick->mHeroSelectArtWin->btnOK->sceneObject()));
  EXPECT_EQ(picked, (std::vector<Pick>{{7, 2}}));
  EXPECT_FALSE(pick->hasOpen);
  EXPECT_EQ(ObjectPool::Instance().IdleCount("HeroA(Clone)"), 1u);
  EXPECT_EQ(View(0).mModel.Get(), nullptr);

  // Opened again, the previews take the pooled models back.
  Open();
  // The fall from 1 to 0 shows that the idle instance was taken again.
  EXPECT_EQ(ObjectPool::Instance().IdleCount("HeroA(Clone)"), 0u);
  EXPECT_NE(View(0).mModel.Get(), nullptr);
}

TEST_F(HeroSelectWindowTest, TheReRollButtonAsksForAnAdAndWithoutOneNothingRolls) {
  DataMgr& dataMgr = engine::SceneObject::Create("DataMgr").AddComponent<DataMgr>();
  dataMgr.Init("Tidewell");
  engine::LogCapture log;
  Open();
  Frames(8, kFrame);
  EXPECT_TRUE(engine::PointerRouter::TapObject(pick->mHeroSelectArtWin->bntAD->sceneObject()));
  EXPECT_TRUE(log.Contains("DataMgr commonAdType:CommonAD_HeroSelect"));
  Frames(4, kFrame);
  // No ad is to be had here, so the roulette stays still and a tip window opens instead.
  EXPECT_FALSE(pick->mStartRandom);
  ASSERT_NE(MsgTipWindow::Instance(), nullptr);
  EXPECT_TRUE(MsgTipWindow::Instance()->hasOpen);
}

TEST_F(HeroSelectWindowTest, ARandomIndexNeedsAPreviewInRange) {
  struct Case {
    int range;
    int selected;
    int expected;
  };
  // A range of 0 or less has nothing to draw and gives -1. A range of 1 gives 0 even though 0 is
  // already the pick, as there is no other index to move to.
  for (const Case c : {Case{0, 0, -1}, Case{-2, 0, -1}, Case{1, 0, 0}}) {
    SCOPED_TRACE(c.range);
    pick->mHeroSelectArtWin->RANGE = c.range;
    pick->mSelecteIndex = c.selected;
    EXPECT_EQ(pick->RandomIndex(true), c.expected);
  }
}

TEST_F(HeroSelectWindowTest, APathWithNoTemplateLeavesItsPreviewEmpty) {
  engine::LogCapture log;
  pick->OpenWindow(3, {"Heroes/HeroA", "Heroes/Missing"});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Heroes/Missing"));
  EXPECT_NE(View(0).mModel.Get(), nullptr);
  EXPECT_EQ(View(1).mModel.Get(), nullptr);
  // The empty preview still gets its index, and the window opens all the same.
  EXPECT_EQ(View(1).mIndex, 1);
  EXPECT_TRUE(pick->hasOpen);
  Frames(8, kFrame);
  EXPECT_TRUE(engine::PointerRouter::TapObject(pick->mHeroSelectArtWin->btnOK->sceneObject()));
  // The level comes from this OpenWindow call, and the index is the default pick 0.
  EXPECT_EQ(picked, (std::vector<Pick>{{3, 0}}));
}
