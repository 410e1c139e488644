/*
 * Boots a launcher scene and steps it frame by frame to check start-up order, ticking, version
 * hooks, saving, debug entries, windows and optional features. JournalLaunch turns hooks, table
 * loads and window events into one ordered list of strings, which the tests compare with the
 * expected sequence. A test normally sets its store and feature switches first, then calls Boot,
 * which runs no frame, and then StepUntilInited. Managers are reached through their static
 * Instance calls, so a test that boots more than once has to reset that shared state itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AppVersion.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/render/DisplaySettings.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/SceneObject.h"
#include "features/achievements/AchievementMgr.h"
#include "features/missions/MissionMgr.h"
#include "features/report/ReportMgr.h"
#include "features/research/RefUpgrade.h"
#include "features/research/UpgradeMgr.h"
#include "features/tips/RefTipGift.h"
#include "features/tips/TipMgr.h"
#include "framework/camera/CameraMgr.h"
#include "framework/debug/DebugMgr.h"
#include "framework/events/EventManager.h"
#include "framework/routine/CoDelegator.h"
#include "framework/routine/Init.h"
#include "framework/simulation/Simulation.h"
#include "shell/DataMgr.h"
#include "shell/GameLaunch.h"
#include "shell/Launch.h"
#include "shell/RefIcon.h"
#include "shell/ShellFixture.h"
#include "shell/events/AppEvents.h"
#include "ui/window/ArtRecord.h"
#include "ui/window/BaseWindowWrapper.h"
#include "ui/window/WindowInfo.h"
#include "ui/window/WindowMgr.h"
#include "ui/window/WindowPrefab.h"

namespace {

using Journal = std::vector<std::string>;

// A launcher whose hooks write to a journal; its two tables each take two frames to load.
class JournalLaunch : public Launch<JournalLaunch> {
 public:
  Journal journal;

  // The save countdown stands at zero until DataMgr gets its frame tick, so any time on it shows
  // that the tick has run.
  bool FrameTickRanDataMgr() const { return DataMgr::Instance()->SaveDataCountDown()->CurTime() > 0.0f; }

 protected:
  void OnPreInit() override {
    Note("OnPreInit");
    // The zero delay makes the call due on the scheduler's first tick. Its place in the journal
    // therefore shows when in the frame the scheduler runs: after the first table load has
    // started.
    Pebblekit::Simulation::ScheduleCall(0.0f)->Action = [this] { Note("scheduled call"); };
  }
  // The routines are only handed over here. The launcher runs them one after another in list
  // order, so Producer starts after Factory has ended.
  void OnProcessRefDatas(std::vector<engine::Routine>& routines) override {
    Note("OnProcessRefDatas");
    routines.push_back(LoadTable(this, "Factory"));
    routines.push_back(LoadTable(this, "Producer"));
  }
  void OnInitLogic() override {
    // The text depends on DataMgr's state at the moment of the call, so the journal comparison
    // also proves that DataMgr was initialised first.
    Note(DataMgr::Instance()->IsInitialised() ? "OnInitLogic after DataMgr.Init" : "OnInitLogic before DataMgr.Init");
  }
  void OnLogicUpdate() override {
    // This hook runs again on later frames, so repeats in a row are noted once. Reading back()
    // needs a non-empty journal, which holds because OnPreInit has already written to it.
    if (journal.back() != "OnLogicUpdate") Note("OnLogicUpdate");
  }
  void OnVersionInit(const std::string& ver) override { Note("OnVersionInit " + ver); }
  void InitSingleton() override {
    // The base call must stay, since this override would otherwise replace the launcher's own
    // singleton set-up. The listeners are added at this point early enough to catch the loading
    // window opening in the first frame.
    Launch::InitSingleton();
    Pebblekit::EventManager::AddListener(this, &JournalLaunch::OnOpenWindow);
    Pebblekit::EventManager::AddListener(this, &JournalLaunch::OnCloseWindow);
  }
  void OnVersionUpgrade(const std::string& oldVer, const std::string& newVer) override {
    Note("OnVersionUpgrade " + oldVer + " " + newVer);
  }

 private:
  // The name is taken by value so that it lives in the coroutine's frame. A reference to the
  // caller's temporary string would dangle after the first wait.
  static engine::Routine LoadTable(JournalLaunch* launch, std::string name) {
    // The suffix appears only if the icon table already has rows, which lets the journal prove
    // that icons load before the tables added by the hook.
    launch->Note("load " + name + " start" + (RefIcon::cacheMap.Empty() ? "" : " after the icons"));
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    launch->Note("load " + name + " end");
  }
  void Note(const std::string& entry) { journal.push_back(entry); }
  void OnOpenWindow(const LGEventOpenWindow& evt) { Note("open " + evt.mName); }
  void OnCloseWindow(const LGEventCloseWindow& evt) { Note("close " + evt.mName); }
};

class LaunchTest : public ShellTest {
 protected:
  // The asset root is set in the constructor, so it is in place before a test body boots the
  // launcher and its tables are read.
  LaunchTest() { engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR); }

  static void BuildScene() {
    // The short name is set while the scene is being built, so project paths work before the first
    // frame.
    engine::SceneObject::Create("Launch").AddComponent<JournalLaunch>().mProjectShortName = "Tidewell";
    engine::SceneObject::Create("DataMgr").AddComponent<DataMgr>();
    auto& cameraMgr = engine::SceneObject::Create("CameraMgr").AddComponent<Pebblekit::CameraMgr>();
    cameraMgr.mCameraFollow = &engine::SceneObject::Create("CameraFollow", &cameraMgr.sceneObject());
    cameraMgr.mCamera =
        &engine::SceneObject::Create("Main Camera", cameraMgr.mCameraFollow.Get()).AddComponent<engine::Camera>();
    engine::SceneObject::Create("DebugMgr").AddComponent<Pebblekit::DebugMgr>();
    engine::SceneObject::Create("CoDelegator").AddComponent<Pebblekit::CoDelegator>();
  }

  // Init hooks are registered before the scene loads, so that they are in place when its objects
  // come up. On return the journal is still empty.
  JournalLaunch& Boot() {
    Pebblekit::Init::Register();
    engine::Scene::Load("Launch", &BuildScene);
    return *JournalLaunch::Instance();
  }

  // Steps frames until start-up has finished; the number of frames it took.
  int StepUntilInited(JournalLaunch& launch) {
    int frames = 0;
    // The limit of 100 frames keeps a start-up that never finishes from hanging the test run. In
    // that case the function returns 100 without failing, and the caller's own checks have to
    // catch it.
    while (!launch.inited && frames < 100) {
      player.Step(0.1f);
      ++frames;
    }
    return frames;
  }

};

struct SaveRequests : engine::Trackable {
  int count = 0;
  void OnSave(const LGEventGameSave&) { ++count; }
};

// The start-up lines, in the order they were logged.
std::vector<std::string> StartUpLines(const engine::LogCapture& log) {
  std::vector<std::string> lines;
  for (const auto& line : log.Lines()) {
    const std::string& text = line.text;
    if (text == "Init Start" || text == "Init End" || text == "RefDataMgr Init Start!!!" ||
        text == "RefDataMgr Init End!!!" || text.ends_with("JournalLaunch InitSingleton") ||
        text.starts_with("DataMgr ChangeStatus")) {
      // The singleton line is matched by its ending and shortened, and the camera line is cut to a
      // fixed label because its text goes on with a ratio. Log lines that match nothing are
      // dropped.
      lines.push_back(text.ends_with("InitSingleton") ? "InitSingleton" : text);
    } else if (text.starts_with("CameraMgr init ratio")) {
      lines.push_back("CameraMgr.Init");
    }
  }
  return lines;
}

TEST_F(LaunchTest, StartUpRunsInItsFixedOrderOverSeveralFrames) {
  engine::LogCapture log;
  JournalLaunch& launch = Boot();
  EXPECT_TRUE(engine::DisplaySettings::neverSleep());
  EXPECT_TRUE(launch.journal.empty());

  player.Step(0.1f);
  // The first frame: version key, switches, the routine's first step and the first table load.
  EXPECT_EQ(launch.journal, (Journal{"OnPreInit", "open LoadingWindow", "OnProcessRefDatas",
                                     "load Factory start after the icons", "scheduled call"}));
  EXPECT_FALSE(launch.inited);

  // The two tables wait two frames each and run in turn, so start-up needs more than four further
  // steps after the first.
  EXPECT_GT(StepUntilInited(launch), 4);
  EXPECT_EQ(launch.journal, (Journal{"OnPreInit", "open LoadingWindow", "OnProcessRefDatas",
                                     "load Factory start after the icons", "scheduled call", "load Factory end",
                                     "load Producer start after the icons", "load Producer end",
                                     "OnInitLogic after DataMgr.Init", "close LoadingWindow",
                                     "OnVersionInit " + std::string(engine::AppVersion())}));
  // The log gives the order of steps that have no hook: the reference data is complete before the
  // camera is set up, and DataMgr becomes ready last.
  EXPECT_EQ(StartUpLines(log),
            (std::vector<std::string>{"Init Start", "Init End", "InitSingleton", "RefDataMgr Init Start!!!",
                                      "RefDataMgr Init End!!!", "CameraMgr.Init",
                                      "DataMgr ChangeStatus Idle=>Ready Idle=>Ready"}));
  EXPECT_EQ(Store().GetString("Game_Version"), engine::AppVersion());
}

TEST_F(LaunchTest, OnlyTheSchedulerTicksUntilStartUpHasFinished) {
  JournalLaunch& launch = Boot();
  StepUntilInited(launch);
  // The frame that completes start-up does not tick the managers yet; their first tick comes with
  // the next frame.
  EXPECT_FALSE(launch.FrameTickRanDataMgr());
  EXPECT_NE(launch.journal.back(), "OnLogicUpdate");

  player.Step(0.1f);
  EXPECT_TRUE(launch.FrameTickRanDataMgr());
  EXPECT_EQ(launch.journal.back(), "OnLogicUpdate");
}

TEST_F(LaunchTest, TheOtherManagersSwitchAlsoStopsTheScheduler) {
  JournalLaunch& launch = Boot();
  // The switch is turned off after Boot but before any step, so the scheduler never gets a tick.
  launch.mIsUpdateOtherMgr = false;
  StepUntilInited(launch);
  EXPECT_EQ(std::count(launch.journal.begin(), launch.journal.end(), "scheduled call"), 0);
  // The call noted in OnPreInit is still waiting in the queue, so it was held back and not
  // dropped.
  EXPECT_EQ(Pebblekit::Simulation::Count(), 1u);
}

// An empty stored version means that the key is not written at all, as on a first install.
struct VersionCase {
  const char* stored;
  std::vector<std::string> hooks;
};

TEST_F(LaunchTest, TheVersionCheckRunsTheFirstInstallOrTheUpgradeHookOnce) {
  // The string is kept in a local because the third case stores a pointer to its characters.
  const std::string app(engine::AppVersion());
  const std::vector<VersionCase> cases = {
      {"", {"OnVersionInit " + app}},
      {"0.0.1", {"OnVersionUpgrade 0.0.1 " + app}},
      {app.c_str(), {}},
  };
  for (const VersionCase& c : cases) {
    SCOPED_TRACE(c.stored);
    // Three launches share one test, so the scene, singletons, listeners, config data and store
    // are all replaced. Otherwise the version saved by one case would decide which hook the next
    // one runs.
    engine::Scene::Reset();
    SingletonRegistry::ResetAll();
    Pebblekit::EventManager::Clear();
    Pebblekit::CfgPublicData::Reset();
    engine::PrefStore::SetCurrent(engine::PrefStore::InMemory());
    if (*c.stored) Store().SetString("Game_Version", c.stored);

    JournalLaunch& launch = Boot();
    StepUntilInited(launch);
    // One frame past start-up gives a hook that wrongly repeats the chance to show up in the list.
    player.Step(0.1f);
    std::vector<std::string> hooks;
    for (const std::string& entry : launch.journal) {
      if (entry.starts_with("OnVersion")) hooks.push_back(entry);
    }
    EXPECT_EQ(hooks, c.hooks);
    EXPECT_EQ(Store().GetString("Game_Version"), app);
  }
}

TEST_F(LaunchTest, FocusLossAndQuitAskForASaveAlsoBeforeStartUpHasFinished) {
  SaveRequests saves;
  Pebblekit::EventManager::AddListener(&saves, &SaveRequests::OnSave);
  engine::LogCapture log;
  Boot();
  // A single step leaves start-up unfinished, since the first table load is still waiting for its
  // frames.
  player.Step(0.1f);

  // Gaining focus asks for no save; only losing it does.
  player.SetFocus(true);
  EXPECT_EQ(saves.count, 0);
  player.SetFocus(false);
  EXPECT_EQ(saves.count, 1);
  EXPECT_TRUE(log.Contains("JournalLaunch Focus False"));
  player.Quit();
  EXPECT_EQ(saves.count, 2);
  EXPECT_TRUE(log.Contains("JournalLaunch Quit"));
}

TEST_F(LaunchTest, AfterStartUpFocusLossAndQuitFlushTheStoreToDisk) {
  // The process id in the name keeps test runs that go on at the same time from sharing a file.
  const std::filesystem::path file =
      std::filesystem::path(testing::TempDir()) / ("launch-save-" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(file);
  engine::PrefStore::SetCurrent(engine::PrefStore::OpenFile(file));
  JournalLaunch& launch = Boot();
  StepUntilInited(launch);
  // Each call opens the file afresh, so it sees what was flushed and not what the current store
  // holds in memory.
  const auto onDisk = [&file](std::string_view key) { return engine::PrefStore::OpenFile(file)->HasKey(key); };
  // Start-up has set the version by now, but only in memory.
  EXPECT_FALSE(onDisk("Game_Version"));

  engine::LogCapture log;
  player.SetFocus(false);
  EXPECT_TRUE(onDisk("Game_Version"));
  // Taking a new item id changes a value after the first flush, so its key can reach the disk only
  // if quitting flushes again.
  DataMgr::Instance()->NewItemID();
  player.Quit();
  EXPECT_TRUE(onDisk("Global_MaxItemID"));
  EXPECT_EQ(log.Count("DataMgr SaveData"), 2u);
  engine::PrefStore::SetCurrent(nullptr);
  std::filesystem::remove(file);
}

TEST_F(LaunchTest, TheDebugEntriesAreRegisteredAndNeverShown) {
  JournalLaunch& launch = Boot();
  StepUntilInited(launch);
  const Pebblekit::DebugMgr& debug = *Pebblekit::DebugMgr::Instance();
  std::vector<std::string> names;
  for (const auto& menu : debug.Menus()) names.push_back(menu.name);
  // The order matters as well as the names, because the checks below pick entries by position.
  EXPECT_EQ(names, (std::vector<std::string>{"60FPS", "Dynamic", "清除", "二小时", "加钱-Q", "钻石-D", "飞行-T",
                                            "飞行加速-S", "Pause-Space"}));
  EXPECT_EQ(debug.Menus()[4].keyCode, engine::HotKey::Q);
  EXPECT_EQ(debug.Menus()[5].keyCode, engine::HotKey::D);
  EXPECT_EQ(debug.Menus()[6].keyCode, engine::HotKey::T);
  EXPECT_EQ(debug.Menus()[7].keyCode, engine::HotKey::S);
  EXPECT_EQ(debug.Menus()[8].keyCode, engine::HotKey::Space);
  EXPECT_FALSE(Pebblekit::DebugMgr::IsDebug());

  // The third entry clears the store, so a key written just before must be gone once its action
  // has run.
  Store().SetInt("Probe", 1);
  debug.Menus()[2].action();
  EXPECT_FALSE(Store().HasKey("Probe"));
}

TEST_F(LaunchTest, ProjectPathsStartWithTheShortNameAndTheWindowFolderIsSet) {
  JournalLaunch& launch = Boot();
  EXPECT_EQ(launch.ProjectResPath("Refdata/Factory"), "Tidewell/Refdata/Factory");
  StepUntilInited(launch);
  EXPECT_EQ(WindowMgr::Instance().mUIPath, "Tidewell/UI");
}

TEST_F(LaunchTest, TheLaunchersWindowTemplatesRegisterUnderTheirNameWithoutWin) {
  const auto shop = engine::Template::Parse(R"({"name": "Win_ShopWin_"})", "UI/Win_ShopWin_");
  const auto other = engine::Template::Parse(R"({"name": "Other"})", "UI/Other");
  ASSERT_TRUE(shop && other);
  // "Shop" is registered beforehand under another prefab, to show that the launcher's template
  // replaces an existing entry.
  WindowMgr::Instance().RegPrefab("Shop", WindowPrefab("Old", [] () -> engine::SceneObject& {
    return engine::SceneObject::Create("Old");
  }));
  Pebblekit::Init::Register();
  engine::Scene::Load("Launch", [&] {
    BuildScene();
    // The list is filled while the scene is built because registration happens by the end of the
    // first step. The null entry must be skipped without stopping the ones after it.
    JournalLaunch::Instance()->mUIPrefabs = {shop, nullptr, other};
  });
  player.Step(0.1f);
  ASSERT_TRUE(WindowMgr::Instance().IsConfiged("Shop"));
  // Removing both "Win_" parts from "Win_ShopWin_" leaves the key "Shop", while the template keeps
  // its full name. "Other" has none and is registered unchanged.
  EXPECT_EQ(WindowMgr::Instance().mUIPrefabs.Find("Shop")->name(), "Win_ShopWin_");
  EXPECT_TRUE(WindowMgr::Instance().IsConfiged("Other"));
}

// A window that blocks camera control while open.
class BlockingArt : public TQArt::ArtRecord {};
// Neither this class nor its prefab sets anything about the camera, so the test relies on an open
// window blocking it by default.
class BlockingWindow : public BaseWindowWrapper<BlockingWindow> {};

TEST_F(LaunchTest, TheCameraMayMoveOnlyWhileNoOpenWindowBlocksIt) {
  JournalLaunch& launch = Boot();
  // The prefab is registered under the class name, which is how OpenWindow finds it from the type
  // alone.
  WindowMgr::Instance().RegPrefab("BlockingWindow", WindowPrefab("Win_BlockingWindow", []() -> engine::SceneObject& {
    engine::SceneObject& object = engine::SceneObject::Create("Win_BlockingWindow");
    object.AddComponent<TQArt::WindowInfo>();
    object.AddComponent<BlockingArt>();
    return object;
  }));
  StepUntilInited(launch);
  const Pebblekit::CameraMgr& camera = *Pebblekit::CameraMgr::Instance();
  EXPECT_TRUE(camera.CanCtrl());
  WindowMgr::Instance().OpenWindow<BlockingWindow>();
  EXPECT_FALSE(camera.CanCtrl());
  WindowMgr::Instance().CloseWindow<BlockingWindow>();
  // The check is made one frame after the close call, so it does not require the camera to be
  // released at once.
  player.Step(0.1f);
  EXPECT_TRUE(camera.CanCtrl());
}

}  // namespace

// Nothing is switched on before Boot, so the features keep their default state of off.
TEST_F(LaunchTest, SwitchedOffFeaturesLoadNoTableAndHaveNoManager) {
  JournalLaunch& launch = Boot();
  StepUntilInited(launch);
  player.Step(0.1f);
  EXPECT_TRUE(RefMission::cacheMap.Empty());
  EXPECT_TRUE(RefAchievement::cacheMap.Empty());
  engine::LogCapture log;
  EXPECT_EQ(MissionMgr::Instance(), nullptr);
  EXPECT_EQ(AchievementMgr::Instance(), nullptr);
}

TEST_F(LaunchTest, SwitchedOnFeaturesLoadTheShippedTablesAndFillTheSlotsTheFrameAfterStart) {
  // The switches have to be set before Boot, because start-up decides which tables to load and
  // which managers to create.
  MissionMgr::SwitchOn();
  AchievementMgr::SwitchOn();
  JournalLaunch& launch = Boot();
  StepUntilInited(launch);
  ASSERT_NE(MissionMgr::Instance(), nullptr);
  ASSERT_NE(AchievementMgr::Instance(), nullptr);
  EXPECT_FALSE(RefMission::cacheMap.Empty());
  EXPECT_EQ(AchievementMgr::Instance()->GetDataList(1).size(), 4u);
  // Creating the manager does not activate missions. The list is empty when start-up ends, and the
  // first tick fills its three slots.
  EXPECT_TRUE(MissionMgr::Instance()->mCurMissionList.empty());
  player.Step(0.1f);
  EXPECT_EQ(MissionMgr::Instance()->mActivedMissionList().size(), 3u);
}

TEST_F(LaunchTest, ResearchTipsAndTheRecorderStayOffUnlessSwitchedOn) {
  // The recorder is switched on but debug mode is not, which shows that the switch alone does not
  // create it.
  ReportMgr::SwitchOn();
  JournalLaunch& launch = Boot();
  StepUntilInited(launch);
  EXPECT_TRUE(RefUpgrade::cacheMap.Empty());
  EXPECT_TRUE(RefTipGift::cacheMap.Empty());
  engine::LogCapture log;
  EXPECT_EQ(UpgradeMgr::Instance(), nullptr);
  EXPECT_EQ(TipMgr::Instance(), nullptr);
  EXPECT_EQ(ReportMgr::Instance(), nullptr) << "the recorder needs a debug build too";
}

TEST_F(LaunchTest, SwitchedOnResearchTipsAndRecorderLoadTheShippedTablesTickAndRecord) {
  UpgradeMgr::SwitchOn();
  TipMgr::SwitchOn();
  ReportMgr::SwitchOn();
  // Debug mode is the recorder's second condition and, like the switches, is set before start-up
  // creates the managers.
  Pebblekit::DebugMgr::SetDebug(true);
  JournalLaunch& launch = Boot();
  StepUntilInited(launch);
  ASSERT_NE(UpgradeMgr::Instance(), nullptr);
  ASSERT_NE(TipMgr::Instance(), nullptr);
  ASSERT_NE(ReportMgr::Instance(), nullptr);
  EXPECT_EQ(UpgradeMgr::Instance()->GetTypeList(UpgradeType::Common, 1).size(), 2u);
  EXPECT_EQ(UpgradeMgr::Instance()->GetTypeList(UpgradeType::Epic, 1).size(), 3u);
  EXPECT_FALSE(RefTipGift::cacheMap.Empty());
  // 242 steps of 0.5 s make 121 s, just past the 120 s at which the first tips are due.
  for (int i = 0; i < 242; ++i) player.Step(0.5f);
  ASSERT_EQ(TipMgr::Instance()->mShowInfos.size(), 2u) << "the first gift and guide tips after 120 s";
  EXPECT_EQ(TipMgr::Instance()->mShowInfos[0]->tipType, TipType::Gift);
  EXPECT_EQ(TipMgr::Instance()->mShowInfos[1]->Guide()->TipGuideType, TipGuideType::Research)
      << "the only guide whose feature is on";
  EXPECT_FALSE(Store().GetString("ReportMgr_HistoryCoins").empty()) << "play-time steps are recorded";
}
