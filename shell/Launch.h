#pragma once
// The launch object: owns the start-up sequence, ticks every manager once per frame in a fixed order and
// asks for a save when the app loses focus or quits. Generic over its concrete launcher T, which adds the
// game's switches, tables, managers and first windows through the hooks.
//
// Start-up: on wake, the culture and the never-sleep screen; on the first frame, the "Game_Version" key,
// OnPreInit and the routine InitClient on the routine host, which loads the tables one after another
// (InitRefDatas), then runs InitLogic and the version check. Until InitLogic has finished the frame tick
// runs only the scheduler.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/AppVersion.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/render/DisplaySettings.h"
#include "engine/resources/Sprites.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateFields.h"
#include "framework/camera/CameraMgr.h"
#include "framework/debug/DebugMgr.h"
#include "framework/events/EventManager.h"
#include "framework/prefs/StringCfgKey.h"
#include "framework/pool/ObjectPool.h"
#include "framework/pool/ResUsed.h"
#include "framework/refdata/BaseRefDataMgr.h"
#include "framework/routine/CoDelegator.h"
#include "framework/simulation/Simulation.h"
#include "framework/singleton/TQSingletonBehaviour.h"
#include "features/achievements/AchievementMgr.h"
#include "features/achievements/RefAchievement.h"
#include "features/missions/MissionMgr.h"
#include "features/missions/RefMission.h"
#include "features/report/ReportMgr.h"
#include "features/research/RefUpgrade.h"
#include "features/research/UpgradeMgr.h"
#include "features/tips/RefTipGift.h"
#include "features/tips/RefTipGuide.h"
#include "features/tips/RefTipNew.h"
#include "features/tips/TipMgr.h"
#include "monetisation/AdTriggerMgr.h"
#include "monetisation/NoAdMgr.h"
#include "monetisation/fly/FlyMgr.h"
#include "monetisation/fly/FlyWrapperWindow.h"
#include "monetisation/rate/RateMgr.h"
#include "monetisation/spin/RefSpin.h"
#include "monetisation/spin/SpinMgr.h"
#include "park/economy/AutoMgr.h"
#include "park/economy/BufferMgr.h"
#include "park/economy/OfflineMgr.h"
#include "park/economy/PlayTimeMgr.h"
#include "park/model/CoinMgr.h"
#include "park/model/FactoryMgr.h"
#include "shell/DataMgr.h"
#include "shell/RefIcon.h"
#include "shell/events/AppEvents.h"
#include "ui/loading/LoadingWindow.h"
#include "ui/window/WindowMgr.h"
#include "ui/window/WindowPrefab.h"

template <typename T>
class Launch : public TQSingletonBehaviour<T> {
 public:
  // The project's folder under the resource root; prefix of every project resource path.
  std::string mProjectShortName;
  // Window templates registered at start-up after those of ResUsed; a name registered before is replaced.
  std::vector<std::shared_ptr<const engine::Template>> mUIPrefabs;
  bool inited = false;
  std::unique_ptr<Pebblekit::StringCfgKey> mGameVersion;

  // Frame-tick switches: mIsUpdateOtherMgr gates the scheduler, the other managers and the windows; the
  // last two are never read.
  bool mIsUpdateDataMgr = true;
  bool mIsUpdateOtherMgr = true;
  bool mIsUpdateCameraMgr = true;
  bool mIsUpdateGameLogic = true;
  bool mIsUpdateFactoryDataMgr = true;
  bool mIsUpdateFactoryViewMgr = true;

  void BindFields(engine::TemplateFields& fields) {
    fields("mProjectShortName", mProjectShortName);
    fields("mUIPrefabs", mUIPrefabs);
    fields("mIsUpdateDataMgr", mIsUpdateDataMgr);
    fields("mIsUpdateOtherMgr", mIsUpdateOtherMgr);
    fields("mIsUpdateCameraMgr", mIsUpdateCameraMgr);
    fields("mIsUpdateGameLogic", mIsUpdateGameLogic);
    fields("mIsUpdateFactoryDataMgr", mIsUpdateFactoryDataMgr);
    fields("mIsUpdateFactoryViewMgr", mIsUpdateFactoryViewMgr);
  }

  std::string ProjectResPath(std::string_view path) const { return mProjectShortName + "/" + std::string(path); }
  // The sprite at ProjectResPath("RefTextures/" + iconStr), or null.
  const engine::Sprite* ProjectRefTexture(std::string_view iconStr) const {
    return engine::Sprites::Find(ProjectResPath("RefTextures/" + std::string(iconStr)));
  }

  // Asks for a save: the data manager flushes the store on LGEventGameSave.
  void SaveData() { Pebblekit::EventManager::Broadcast(LGEventGameSave{}); }

 protected:
  void InitSingleton() override {
    engine::Log::Info(engine::Culture::Format("{0} InitSingleton", engine::TypeName<T>()));
    // Number and date text is "en-US" throughout (engine::Culture knows no other); nothing to switch.
    engine::DisplaySettings::SetNeverSleep(true);
  }

  virtual void OnVersionInit(const std::string& /*ver*/) {}
  virtual void OnVersionUpgrade(const std::string& /*oldVer*/, const std::string& /*newVer*/) {}
  virtual void OnPreInit() {}
  virtual void OnProcessRefDatas(std::vector<engine::Routine>& /*routines*/) {}
  virtual void OnInitLogic() {}
  virtual void OnLogicUpdate() {}

  // The first frame.
  void OnFirstFrame() override {
    mGameVersion = std::make_unique<Pebblekit::StringCfgKey>("Game_Version", "");
    OnPreInit();
    Pebblekit::CoDelegator::Coroutine(InitClient());
  }

  // The frame tick.
  void Tick() override {
    if (mIsUpdateOtherMgr) Pebblekit::Simulation::Tick();
    if (!inited) return;
    if (mIsUpdateDataMgr) {
      if (DataMgr* dataMgr = DataMgr::Instance()) dataMgr->LogicUpdate();
    }
    if (mIsUpdateOtherMgr) {
      if (Tidewell::AutoMgr::IsEnabled) {
        if (Tidewell::AutoMgr* autoMgr = Tidewell::AutoMgr::Instance()) autoMgr->LogicUpdate();
      }
      if (Tidewell::PlayTimeMgr::IsEnabled) {
        if (Tidewell::PlayTimeMgr* playTime = Tidewell::PlayTimeMgr::Instance()) playTime->LogicUpdate();
      }
      if (Tidewell::BufferMgr::IsEnabled) {
        if (Tidewell::BufferMgr* buffs = Tidewell::BufferMgr::Instance()) buffs->LogicUpdate();
      }
      if (Tidewell::CoinMgr::IsEnabled) {
        if (Tidewell::CoinMgr* coins = Tidewell::CoinMgr::Instance()) coins->LogicUpdate();
      }
      if (TipMgr::IsEnabled) {
        if (TipMgr* tips = TipMgr::Instance()) tips->LogicUpdate();
      }
      if (FlyMgr::IsEnabled) {
        if (FlyMgr* fly = FlyMgr::Instance()) fly->LogicUpdate();
      }
      if (AdTriggerMgr::IsEnabled) {
        if (AdTriggerMgr* trigger = AdTriggerMgr::Instance()) trigger->LogicUpdate();
      }
      WindowMgr::Instance().LogicUpdate();
    }
    if (mIsUpdateCameraMgr) {
      if (Pebblekit::CameraMgr* cameraMgr = Pebblekit::CameraMgr::Instance()) cameraMgr->LogicUpdate();
    }
    if (mIsUpdateGameLogic) OnLogicUpdate();
  }

  void OnFocusChanged(bool focus) override {
    engine::Log::Info(engine::Culture::Format("{0} Focus {1}", engine::TypeName<T>(), focus));
    if (inited) PauseOffline(!focus);
    if (focus) return;
    if (NoAdMgr::IsEnabled) {
      if (NoAdMgr* noAds = NoAdMgr::Instance()) noAds->ClearNoUsedData();
    }
    SaveData();
  }

  void OnQuit() override {
    engine::Log::Info(engine::Culture::Format("{0} Quit", engine::TypeName<T>()));
    if (inited) PauseOffline(true);
    SaveData();
  }

  engine::Routine InitClient() {
    const ResUsed& resUsed = ResUsed::Instance();
    for (const auto& prefab : resUsed.mUIPrefabs) RegWindowPrefab(prefab);
    for (const auto& particle : resUsed.mParticles) ObjectPool::Instance().RegPrefab(particle);
    for (const auto& prefab : mUIPrefabs) RegWindowPrefab(prefab);
    WindowMgr::Instance().OpenWindow<LoadingWindow>();
    co_await Pebblekit::CoDelegator::Coroutine(InitRefDatas());
    InitLogic();
    CheckVersion();
  }

  engine::Routine InitRefDatas() {
    engine::Log::Info("RefDataMgr Init Start!!!");
    std::vector<engine::Routine> routines;
    routines.push_back(BaseRefDataMgr::Co_LoadGeneric(RefIcon::cacheMap));
    if (UpgradeMgr::IsEnabled) routines.push_back(BaseRefDataMgr::Co_LoadGeneric(RefUpgrade::cacheMap));
    if (TipMgr::IsEnabled) {
      routines.push_back(BaseRefDataMgr::Co_LoadGeneric(RefTipGift::cacheMap));
      routines.push_back(BaseRefDataMgr::Co_LoadGeneric(RefTipGuide::cacheMap));
      routines.push_back(BaseRefDataMgr::Co_LoadGeneric(RefTipNew::cacheMap));
    }
    if (MissionMgr::IsEnabled) routines.push_back(BaseRefDataMgr::Co_LoadGeneric(RefMission::cacheMap));
    if (AchievementMgr::IsEnabled) routines.push_back(BaseRefDataMgr::Co_LoadGeneric(RefAchievement::cacheMap));
    if (SpinMgr::IsEnabled) routines.push_back(BaseRefDataMgr::Co_LoadGeneric(RefSpin::cacheMap));
    OnProcessRefDatas(routines);
    for (engine::Routine& routine : routines) co_await Pebblekit::CoDelegator::Coroutine(std::move(routine));
    engine::Log::Info("RefDataMgr Init End!!!");
    co_await engine::NextFrame{};
  }

  void InitLogic() {
    WindowMgr::Instance().RegUIPath(ProjectResPath("UI"));
    ObjectPool::Instance().Init();
    if (Pebblekit::CameraMgr* cameraMgr = Pebblekit::CameraMgr::Instance()) {
      cameraMgr->Init();
      cameraMgr->mCanCtrl = [] { return !WindowMgr::Instance().IsBlockCtrl(); };
    } else {
      engine::Log::Error("Launch InitLogic: the scene has no CameraMgr");
    }
    if (DataMgr* dataMgr = DataMgr::Instance()) {
      dataMgr->Init(mProjectShortName);
    } else {
      engine::Log::Error("Launch InitLogic: the scene has no DataMgr");
    }
    if (Pebblekit::DebugMgr::IsDebug() && ReportMgr::IsEnabled) ReportMgr::Create();
    Tidewell::AutoMgr::Create();
    Tidewell::PlayTimeMgr::Create();
    NoAdMgr::Create();
    RateMgr::Create();
    // The buff manager before the wallet: ticket prices read the buffs.
    Tidewell::BufferMgr::Create();
    Tidewell::CoinMgr::Create();
    if (UpgradeMgr::IsEnabled) UpgradeMgr::Create();
    if (TipMgr::IsEnabled) TipMgr::Create();
    if (MissionMgr::IsEnabled) MissionMgr::Create();
    if (AchievementMgr::IsEnabled) AchievementMgr::Create();
    if (SpinMgr::IsEnabled) SpinMgr::Create();
    if (Tidewell::OfflineMgr::IsEnabled) Tidewell::OfflineMgr::Create();
    if (FlyMgr::IsEnabled) {
      FlyMgr::Create();
      FlyWrapperWindow::OpenWindow();
    }
    if (AdTriggerMgr::IsEnabled) AdTriggerMgr::Create();
    OnInitLogic();
    InitBaseCommands();
    PauseOffline(false);
    if (DataMgr* dataMgr = DataMgr::Instance()) dataMgr->ChangeStatus(Pebblekit::GameSubStatus::Ready);
    WindowMgr::Instance().CloseWindow<LoadingWindow>();
    inited = true;
  }

  // What the debug entries add: 10^96 coins and the single-precision 1e30 diamonds.
  static constexpr double kDebugCoins = 1e96;
  static constexpr double kDebugDiamonds = static_cast<double>(1e30f);

  // The debug-menu entries; the menu is never shown in this product.
  void InitBaseCommands() {
    Pebblekit::DebugMgr* debug = Pebblekit::DebugMgr::Instance();
    if (!debug) return;
    debug->DebugForever([] { return engine::Culture::Format("X{0}", engine::Time::clockRate()); });
    debug->AddDebugMenu("清除", [] {
      if (DataMgr* dataMgr = DataMgr::Instance()) dataMgr->ClearData();
    });
    debug->AddDebugMenu("二小时", [] {
      if (Tidewell::CoinMgr* coins = Tidewell::CoinMgr::Instance()) {
        coins->AddCoin(Tidewell::FactoryMgr::Instance().IncomeBasePerSec() * 7200.0);
      }
    });
    debug->AddDebugMenu("加钱-Q", engine::HotKey::Q, [] {
      if (Tidewell::CoinMgr* coins = Tidewell::CoinMgr::Instance()) coins->AddCoin(kDebugCoins);
    });
    debug->AddDebugMenu("钻石-D", engine::HotKey::D, [] {
      if (Tidewell::CoinMgr* coins = Tidewell::CoinMgr::Instance()) coins->AddDiamond(kDebugDiamonds);
    });
    debug->AddDebugMenu("飞行-T", engine::HotKey::T, [] {
      if (FlyMgr* fly = FlyMgr::IsEnabled ? FlyMgr::Instance() : nullptr) fly->OpenFly();
    });
    debug->AddDebugMenu("飞行加速-S", engine::HotKey::S, [] {
      if (Tidewell::BufferMgr* buffs = Tidewell::BufferMgr::IsEnabled ? Tidewell::BufferMgr::Instance() : nullptr) {
        buffs->OpenBoost();
      }
    });
    debug->AddDebugMenu("Pause-Space", engine::HotKey::Space, [] {});
  }

  static void PauseOffline(bool paused) {
    if (!Tidewell::OfflineMgr::IsEnabled) return;
    if (Tidewell::OfflineMgr* offline = Tidewell::OfflineMgr::Instance()) offline->OnPause(paused);
  }

  // Registers a window template under its object's name with every "Win_" removed.
  static void RegWindowPrefab(const std::shared_ptr<const engine::Template>& prefab) {
    if (prefab) WindowMgr::Instance().RegPrefab(WindowPrefab(prefab));
  }

  // Stores the app's version and runs the first-install or the upgrade hook.
  void CheckVersion() {
    const std::string stored = mGameVersion->Val();
    const std::string current(engine::AppVersion());
    if (stored.empty()) {
      mGameVersion->SetVal(current);
      OnVersionInit(current);
    } else if (stored != current) {
      mGameVersion->SetVal(current);
      OnVersionUpgrade(stored, current);
    }
  }
};
