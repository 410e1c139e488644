/*
 * Drives DataMgr inside the shell fixture and checks what it leaves in the key-value store, the
 * log, the event bus and the analytics recorder. Tests that need saved counters write them to
 * Store() before creating the manager, then call it directly, broadcast events or step the player.
 * Log captures and telemetry recorders are opened after the manager is made where only later
 * output should count. The dynamic ID counter, the icon table and the ad handler are reached
 * statically, so they are not tied to one manager object.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/services/TelemetryRecorder.h"
#include "framework/events/EventManager.h"
#include "shell/DataMgr.h"
#include "shell/RefIcon.h"
#include "ui/toast/MsgTipWindow.h"
#include "ui/window/WindowMgr.h"
#include "framework/refdata/BaseRefDataMgr.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"
#include "shell/ShellFixture.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/AdsHandler.h"
#include "shell/events/AdEvents.h"
#include "shell/events/AppEvents.h"
#include "shell/events/FloorAndHeroEvents.h"
#include "shell/events/ParkEvents.h"

namespace {

class DataMgrTest : public ShellTest {
 protected:
  // The component belongs to its scene object, so callers hold a plain reference, or drop it and
  // reach the manager through DataMgr::Instance() or the event bus.
  DataMgr& MakeDataMgr() {
    DataMgr& dataMgr = engine::SceneObject::Create("DataMgr").AddComponent<DataMgr>();
    dataMgr.Init("Tidewell");
    return dataMgr;
  }
};

TEST_F(DataMgrTest, ItemIDsStartAtOneAndPersistTheLastOneHandedOut) {
  DataMgr& dataMgr = MakeDataMgr();
  EXPECT_EQ(dataMgr.NewItemID(), 1);
  EXPECT_EQ(dataMgr.NewItemID(), 2);
  // The key holds the last ID given out, not the next one, so a manager starting from this store
  // would continue at 3.
  EXPECT_EQ(Store().GetInt("Global_MaxItemID"), 2);
}

TEST_F(DataMgrTest, ItemIDsGoOnFromTheStoredCounterAndNeverOverflow) {
  Store().SetInt("Global_MaxItemID", std::numeric_limits<int>::max() - 1);
  DataMgr& dataMgr = MakeDataMgr();
  EXPECT_EQ(dataMgr.NewItemID(), std::numeric_limits<int>::max());

  engine::LogCapture log;
  // Zero is the refusal value. It cannot be mistaken for a real ID because those start at 1, and
  // the stored counter stays at its maximum instead of wrapping.
  EXPECT_EQ(dataMgr.NewItemID(), 0);
  EXPECT_EQ(dataMgr.NewItemID(), 0);
  EXPECT_EQ(Store().GetInt("Global_MaxItemID"), std::numeric_limits<int>::max());
  EXPECT_EQ(log.Count("DataMgr NewItemID: every item ID has been handed out"), 2u);
}

TEST_F(DataMgrTest, DynamicIDsCountFromZeroAndWrapBeforeTheLargestInt) {
  EXPECT_EQ(DataMgr::NewDynamicID(), 0);
  EXPECT_EQ(DataMgr::NewDynamicID(), 1);
  // SetDynamicID sets the very next value to be returned: the largest int minus one comes back as
  // it is, then the count restarts at 0, so the largest int itself is skipped.
  DataMgr::SetDynamicID(std::numeric_limits<int>::max() - 1);
  EXPECT_EQ(DataMgr::NewDynamicID(), std::numeric_limits<int>::max() - 1);
  EXPECT_EQ(DataMgr::NewDynamicID(), 0);
}

TEST_F(DataMgrTest, AutosaveFlushesEverySixtySecondsOfScaledTime) {
  MakeDataMgr();
  engine::LogCapture log;
  DataMgr& dataMgr = *DataMgr::Instance();
  // 119 steps of 0.5 s make 59.5 s, just short of the interval; the 120th step below reaches 60 s.
  // Halves add up exactly in floating point, so the boundary does not depend on rounding.
  for (int frame = 0; frame < 119; ++frame) {
    player.Step(0.5f);
    dataMgr.LogicUpdate();
  }
  EXPECT_EQ(log.Count("DataMgr SaveData"), 0u);
  player.Step(0.5f);
  dataMgr.LogicUpdate();
  EXPECT_EQ(log.Count("DataMgr SaveData"), 1u);

  // With the clock rate at zero, 200 steps cover 100 s of unscaled time, more than a whole
  // interval, yet no second save may appear.
  engine::Time::SetClockRate(0.0f);
  for (int frame = 0; frame < 200; ++frame) {
    player.Step(0.5f);
    dataMgr.LogicUpdate();
  }
  EXPECT_EQ(log.Count("DataMgr SaveData"), 1u);
}

TEST_F(DataMgrTest, SaveRequestsAndTheParkEventsFlushTheStore) {
  MakeDataMgr();
  engine::LogCapture log;
  // No frame passes between the broadcasts, so the count of 4 shows that each event saves at once
  // and that saves are not merged.
  Pebblekit::EventManager::Broadcast(LGEventGameSave{});
  Pebblekit::EventManager::Broadcast(LGEventFactoryUnlock{1});
  Pebblekit::EventManager::Broadcast(LGEventFactoryUpLevel{1});
  Pebblekit::EventManager::Broadcast(LGEventFloorUnlock{1, 2});
  EXPECT_EQ(log.Count("DataMgr SaveData"), 4u);
}

TEST_F(DataMgrTest, ClearDataDeletesEveryKey) {
  DataMgr& dataMgr = MakeDataMgr();
  dataMgr.NewItemID();
  Store().SetString("Game_Version", "1.0");
  // The whole store is wiped, including a key the test wrote itself, not just the counter that the
  // manager keeps.
  dataMgr.ClearData();
  EXPECT_FALSE(Store().HasKey("Global_MaxItemID"));
  EXPECT_FALSE(Store().HasKey("Game_Version"));
}

TEST_F(DataMgrTest, AdLimitsComeFromTheTableElseTheDefault) {
  DataMgr& dataMgr = MakeDataMgr();
  dataMgr.mCommonAd2CountDict.Set(CommonAdType::CommonAD_Income, 3);
  EXPECT_EQ(dataMgr.CommonAD2LimitCount(CommonAdType::CommonAD_Income), 3);
  // This type has no entry in the table, so the default answers. It is read at each call: changing
  // the field to 7 takes effect without another Init.
  EXPECT_EQ(dataMgr.CommonAD2LimitCount(CommonAdType::CommonAD_Default), 10);
  dataMgr.mDefaultAdLimitCount = 7;
  EXPECT_EQ(dataMgr.CommonAD2LimitCount(CommonAdType::CommonAD_Default), 7);
}

TEST_F(DataMgrTest, TheSceneOverridesTheTuningFields) {
  engine::LogCapture log;
  // Enum keys and values are written by name, and the dotted key reaches one member of the nested
  // Strings while its siblings keep their defaults, as the last check shows.
  const auto scene = engine::Template::Parse(R"({"name": "DataMgr", "components": [{"type": "DataMgr", "fields": {
      "mCommonAd2CountDict": {"CommonAD_Income": 3}, "mEnableAD": false, "OfflineRewardMaxSeconds": 600,
      "FlyRewardTypes": ["Coin"], "FlyEarnTxtOffset": [0, 1, 0], "Strings.DebugForRewardAD": "RV"}}]})",
                                             "Scenes/DataMgr");
  ASSERT_TRUE(scene);
  engine::Instantiate(*scene);
  // A warning or error logged while the fields are applied fails the test and prints its text.
  for (const auto& line : log.Lines()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
  const DataMgr& dataMgr = *DataMgr::Instance();
  EXPECT_EQ(dataMgr.CommonAD2LimitCount(CommonAdType::CommonAD_Income), 3);
  EXPECT_FALSE(dataMgr.mEnableAD);
  EXPECT_EQ(dataMgr.OfflineRewardMaxSeconds, 600);
  EXPECT_EQ(dataMgr.FlyRewardTypes, (std::vector<FlyRewardType>{FlyRewardType::Coin}));
  EXPECT_EQ(dataMgr.FlyEarnTxtOffset, (engine::Vec3{0, 1, 0}));
  EXPECT_EQ(dataMgr.Strings.DebugForRewardAD, "RV");
  EXPECT_EQ(dataMgr.Strings.DebugForNoRewardAD, "No Reward AD");
}

TEST_F(DataMgrTest, DesignEventIdsAreZeroPadded) {
  engine::TelemetryRecorder recorder;
  DataMgr::ReportFactoryUnlock(3);
  DataMgr::ReportAdRewardCount(4);
  DataMgr::ReportAdInterCount(12345);
  DataMgr::ReportAdTotalCount(6);
  DataMgr::ReportFloorUnlock(2, 7);
  DataMgr::ReportFactoryUpLevel(2, 15);
  DataMgr::ReportFloorPrestigeUp(1, 2, 3);
  // The first number is padded to four digits and those after it to three. The width is a minimum,
  // so 12345 is kept whole.
  EXPECT_EQ(recorder.Ids("analytics", "design"),
            (std::vector<std::string>{"FactoryUnlock:0003", "AdRewardCount:0004", "AdInterCount:12345",
                                      "AdTotalCount:0006", "FloorUnlock:0002_007", "FactoryUpLevel:0002_015",
                                      "PrestigeUp:0001_002_003"}));
}

// Notes bus events as text in arrival order, so one comparison covers which events came, how often
// and in what sequence. The reward entry adds the type's name, which is empty until a type has
// been set.
struct AdEventsHeard : engine::Trackable {
  std::vector<std::string> heard;
  void OnLoaded(const LGRVLoadSucceed&) { heard.push_back("LGRVLoadSucceed"); }
  void OnReward(const LGRVRewardUser& evt) { heard.push_back("LGRVRewardUser " + evt.mRewardType.Name()); }
  void OnInter(const LGInterShown&) { heard.push_back("LGInterShown"); }
};

TEST_F(DataMgrTest, TheAdWrappersEventsBecomeBusEventsCountersAndDesignEvents) {
  Store().SetInt("Global_AdRewardCount", 3);
  Store().SetInt("Global_AdInterCount", 2);
  DataMgr& dataMgr = MakeDataMgr();
  AdEventsHeard events;
  Pebblekit::EventManager::AddListener(&events, &AdEventsHeard::OnLoaded);
  Pebblekit::EventManager::AddListener(&events, &AdEventsHeard::OnReward);
  Pebblekit::EventManager::AddListener(&events, &AdEventsHeard::OnInter);
  engine::TelemetryRecorder recorder;
  auto& wrapper = Kestrel::Bundles::Internal::AdsHandler::Instance();

  wrapper.OnRVLoadSucceedEvent.Invoke();
  wrapper.OnRVRewardUserEvent.Invoke();
  // Set between two rewards to show that the bus event carries the type held at the moment of the
  // reward.
  dataMgr.mLastRewardADType = CommonAdType::CommonAD_Income;
  wrapper.OnRVRewardUserEvent.Invoke();
  wrapper.OnInterShownEvent.Invoke();

  EXPECT_EQ(events.heard, (std::vector<std::string>{"LGRVLoadSucceed", "LGRVRewardUser ",
                                                     "LGRVRewardUser CommonAD_Income", "LGInterShown"}));
  EXPECT_EQ(Store().GetInt("Global_AdRewardCount"), 5);
  EXPECT_EQ(Store().GetInt("Global_AdInterCount"), 3);
  // The total is the sum of both counters after each ad. From 3 and 2, the first reward gives 4
  // and 4 + 2 = 6, the second 5 and 7, and the interstitial 3 and 5 + 3 = 8.
  EXPECT_EQ(recorder.Ids("analytics", "design"),
            (std::vector<std::string>{"AdRewardCount:0004", "AdTotalCount:0006", "AdRewardCount:0005",
                                      "AdTotalCount:0007", "AdInterCount:0003", "AdTotalCount:0008"}));
}

TEST_F(DataMgrTest, AdCountersStopAtTheLargestInt) {
  Store().SetInt("Global_AdRewardCount", std::numeric_limits<int>::max());
  Store().SetInt("Global_AdInterCount", std::numeric_limits<int>::max());
  MakeDataMgr();
  engine::TelemetryRecorder recorder;
  Kestrel::Bundles::Internal::AdsHandler::Instance().OnRVRewardUserEvent.Invoke();
  EXPECT_EQ(Store().GetInt("Global_AdRewardCount"), std::numeric_limits<int>::max());
  // The reward counter stays at its limit, while the total is summed in a type wider than int: 2 *
  // 2147483647 = 4294967294.
  EXPECT_EQ(recorder.Ids("analytics", "design"),
            (std::vector<std::string>{"AdRewardCount:2147483647", "AdTotalCount:4294967294"}));
}

TEST_F(DataMgrTest, ARewardedRequestWithNoAdReadyShowsTheToastAndDropsTheDoneAction) {
  engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR);
  WindowMgr::Instance().RegUIPath("Tidewell/UI");
  DataMgr& dataMgr = MakeDataMgr();
  engine::LogCapture log;
  bool done = false;
  EXPECT_FALSE(dataMgr.CanShowRewardAD(CommonAdType::CommonAD_Income));
  dataMgr.ShowRewardAD(CommonAdType::CommonAD_Income, [&done] { done = true; });
  // A few frames give the toast time to open and would also expose a done action that arrived
  // late.
  for (int frame = 0; frame < 5; ++frame) player.Step(0.1f);
  EXPECT_FALSE(done);
  // The requested type is remembered even though no ad was shown.
  EXPECT_EQ(dataMgr.mLastRewardADType, CommonAdType::CommonAD_Income);
  EXPECT_TRUE(log.Contains("DataMgr commonAdType:CommonAD_Income"));
  const MsgTipWindow* toast = MsgTipWindow::Instance();
  ASSERT_NE(toast, nullptr);
  EXPECT_TRUE(toast->hasOpen);
  EXPECT_EQ(toast->mMsgTipArtWin->txtTitle->text(), "Please wait, AD not ready");
}

TEST_F(DataMgrTest, AdsSwitchedOffAreNeverOfferedEvenWhenReady) {
  engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR);
  DataMgr& dataMgr = MakeDataMgr();
  Kestrel::AdManager::Instance().Init();
  for (int frame = 0; frame < 100 && !dataMgr.IsRewardADReady(); ++frame) player.Step(0.1f);
  // Readiness must be proven first; otherwise the final refusal could come from a missing ad and
  // not from the switch.
  ASSERT_TRUE(dataMgr.IsRewardADReady());
  EXPECT_TRUE(dataMgr.CanShowRewardAD(CommonAdType::CommonAD_Income));
  dataMgr.mEnableAD = false;
  EXPECT_FALSE(dataMgr.CanShowRewardAD(CommonAdType::CommonAD_Income));
}

TEST_F(DataMgrTest, CurrencyIconsComeFromTheIconTable) {
  engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR);
  const DataMgr& dataMgr = MakeDataMgr();
  EXPECT_EQ(dataMgr.Sprite_Coin(), nullptr);
  BaseRefDataMgr::LoadTableNow(RefIcon::cacheMap, "");
  ASSERT_NE(RefIcon::GetRefByType(RefIconType::Icon_Coin), nullptr);
  EXPECT_EQ(dataMgr.Sprite_Coin(),
            engine::Sprites::Find("Tidewell/RefTextures/" + RefIcon::GetRefByType(RefIconType::Icon_Coin)->IconStr));
  // The comparison above would also hold if both sides were null, so the sprite's existence is
  // checked separately.
  EXPECT_NE(dataMgr.Sprite_Coin(), nullptr);
  // The table is static and would otherwise stay filled after this test; emptying it also brings
  // back the null icon.
  RefIcon::cacheMap.Clear();
  EXPECT_EQ(dataMgr.Sprite_Diamond(), nullptr);
}

TEST_F(DataMgrTest, TouchSpeedStaysAtOneWhileNothingAccelerates) {
  DataMgr& dataMgr = MakeDataMgr();
  for (int frame = 0; frame < 10; ++frame) {
    player.Step(0.1f);
    dataMgr.LogicUpdate();
  }
  EXPECT_FLOAT_EQ(dataMgr.mTouchSpeed, 1.0f);
  EXPECT_FLOAT_EQ(dataMgr.mTouchAcc, dataMgr.Touch_MinAcc);

  dataMgr.AddTouchAcc();
  player.Step(0.1f);
  dataMgr.LogicUpdate();
  // 5 - 0.1 x 5 x 3 = 3.5; speed 1 + 3.5 x 0.1.
  EXPECT_FLOAT_EQ(dataMgr.mTouchAcc, 3.5f);
  // Speed grows by the acceleration already reduced in this update; the undamped 5 would have
  // given 1.5.
  EXPECT_FLOAT_EQ(dataMgr.mTouchSpeed, 1.35f);
}

TEST_F(DataMgrTest, StoreHooksAnswerWithTheirDefaults) {
  DataMgr& dataMgr = MakeDataMgr();
  dataMgr.AddIAPData("noadslite", false, 0.99f, "", "");
  dataMgr.StartPurchase("noadslite");
  dataMgr.RestorePurchase();
  // The answer is the fallback text passed in, even though a price was registered above.
  EXPECT_EQ(dataMgr.CostOfPurchaseId("noadslite", "$0.99"), "$0.99");
  EXPECT_EQ(dataMgr.TmpNoAdDesc(), "-");
  EXPECT_EQ(dataMgr.ForeverNoAdDesc(), "-");
}

}  // namespace
