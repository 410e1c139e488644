/*
 * Drives the guide manager in its two modes, single steps and grouped line guides, and reads the
 * progress back from its getters, the preference store and the level-change events. Start makes
 * the manager and its keys again over the same store, so a second call within a test plays the
 * part of an app restart. Line-mode rows have to be loaded before Start, because the groups are
 * expected to be there when it returns.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "framework/events/EventManager.h"
#include "framework/prefs/CfgPublicData.h"
#include "framework/refdata/D2TableMgr.h"
#include "monetisation/guide/GuideMgr.h"
#include "shell/ShellFixture.h"
#include "shell/events/AppEvents.h"

using Tidewell::GuideMgr;

namespace {

class GuideMgrTest : public ShellTest {
 protected:
  GuideMgrTest() { Pebblekit::EventManager::AddListener(&levels, &Levels::On); }
  // The guide table is static, so without this reset the rows of one test would still be loaded in
  // the next.
  ~GuideMgrTest() override { RefGuide::Reset(); }

  // A start over the same store: the manager and its keys are made again.
  static GuideMgr& Start(bool multiLine) {
    // Drops the registered keys but not the stored values, so Create can register the same names
    // again and still find the earlier progress.
    Pebblekit::CfgPublicData::Reset();
    GuideMgr& guide = GuideMgr::Create();
    guide.InitMode(multiLine);
    return guide;
  }

  static void LoadGuides(std::string_view rows) {
    const std::string text = "guide\nIndex\tActType\tDesc\n" + std::string(rows);
    D2TableMgr::LoadByTable(RefGuide::cacheMap, D2TableMgr::LoadTableByText("guide", text, 2, 3));
  }

  class Levels : public engine::Trackable {
   public:
    void On(const LGEventGuideLVChange& evt) { seen.push_back(evt.mGuideLevel); }
    std::vector<int> seen;
  } levels;
};

TEST_F(GuideMgrTest, EachStepAdvancesOnlyWhenItsOwnActionIsDoneAndSurvivesARestart) {
  GuideMgr& guide = Start(false);
  EXPECT_EQ(guide.mCurGuideIndex(), 1);
  struct Case {
    int trigger;
    int after;
  };
  // Taps at other steps change nothing (the free box at step 3, say); the step runs 1 to 6.
  const Case cases[] = {{2, 1}, {1, 2}, {1, 2}, {5, 2}, {2, 3}, {5, 3}, {3, 4}, {4, 5}, {5, 6}};
  // A trigger counts only when it equals the current step: 1 at step 1 gives 2, a second 1 leaves
  // 2, and 5 is ignored at steps 2 and 3 but moves step 5 to 6.
  for (const Case& c : cases) {
    guide.TriggerGuide(c.trigger, false);
    EXPECT_EQ(guide.mCurGuideIndex(), c.after) << "trigger " << c.trigger;
  }
  // Nine triggers give five events, so neither the ignored triggers nor Start itself broadcasts a
  // level.
  EXPECT_EQ(levels.seen, (std::vector<int>{2, 3, 4, 5, 6}));
  EXPECT_EQ(Store().GetInt("GuildeMgr_SingleGuideIndex"), 6);
  EXPECT_FALSE(Store().HasKey("GuildeMgr_CurLineGuide")) << "only the chosen mode's keys exist";
  EXPECT_EQ(guide.mCurGuide(), nullptr);

  EXPECT_EQ(Start(false).mCurGuideIndex(), 6);
  Store().SetInt("GuildeMgr_SingleGuideIndex", 3);
  EXPECT_EQ(Start(false).mCurGuideIndex(), 3) << "an interrupted tutorial resumes at its step";
}

TEST_F(GuideMgrTest, LineGuidesGroupTheirStepsAndALineWithoutStepsEndsAtOnce) {
  LoadGuides("10\tCheckFirst\t\n11\tTapBlock\t\n12\tTapSeat\t\n20\tCheckSecond\t\n30\tNone\t\n31\tTapBlock\t\n");
  GuideMgr& guide = Start(true);
  ASSERT_EQ(guide.mLineGuideInfos().size(), 2u);
  EXPECT_EQ(guide.mLineGuideInfos()[0].mRefGuides.size(), 2u);
  EXPECT_TRUE(guide.mLineGuideInfos()[1].mRefGuides.empty());
  EXPECT_EQ(guide.mCurGuideIndex(), 0);

  guide.EnterLineGuide(20);
  EXPECT_EQ(guide.mFinishedLineGuides(), (std::vector<int>{20}));
  EXPECT_EQ(guide.mLineGuideInfos().size(), 1u);
  EXPECT_EQ(levels.seen.back(), 0);

  guide.EnterLineGuide(10);
  EXPECT_EQ(guide.mCurGuideIndex(), 11);
  EXPECT_TRUE(guide.IsGuideByType("TapBlock"));
  // Stepping past 12, the last step, ends the line: the index returns to 0 and 10 is added behind
  // 20, in order of completion and not of index.
  guide.StepGuide();
  EXPECT_EQ(guide.mCurGuideIndex(), 12);
  guide.StepGuide();
  EXPECT_EQ(guide.mCurGuideIndex(), 0);
  EXPECT_EQ(guide.mFinishedLineGuides(), (std::vector<int>{20, 10}));
  EXPECT_TRUE(guide.mLineGuideInfos().empty());
  EXPECT_FALSE(guide.mCanCheckGuide()) << "5 s pass between two lines";

  engine::LogCapture log;
  guide.TriggerGuide(1, false);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not supported"));
  // Finished lines are not read back as pending.
  EXPECT_TRUE(Start(true).mLineGuideInfos().empty());
}

}  // namespace
