#pragma once
// Fixture for the no-ads and ad-button tests: the shell's clean statics, a local clock on 9 March 2025 at
// 10:00, the routine host, the shipped window templates, an initialised data manager and the no-ads
// manager. SetAdLoaded loads a rewarded ad through the simulated network; EarnReward plays one to its
// end.

#include <cstdint>
#include <string>

#include "engine/core/WallClock.h"
#include "engine/haptics/Haptics.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/AdNetwork.h"
#include "framework/events/EventManager.h"
#include "framework/routine/CoDelegator.h"
#include "monetisation/NoAdMgr.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/AdsHandler.h"
#include "shell/DataMgr.h"
#include "shell/ShellFixture.h"
#include "shell/events/AdEvents.h"
#include "ui/window/WindowMgr.h"

namespace montest {

inline const engine::DateTime kStart{2025, 3, 9, 10, 0, 0, 0};

class MonetisationTest : public ShellTest {
 protected:
  MonetisationTest() {
    engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR);
    engine::Haptics::Reset();
    engine::Haptics::Init();
    engine::SceneObject::Create("CoDelegator").AddComponent<Pebblekit::CoDelegator>();
    WindowMgr::Instance().RegUIPath("Tidewell/UI");
    dataMgr = &engine::SceneObject::Create("DataMgr").AddComponent<DataMgr>();
    dataMgr->Init("Tidewell");
  }

  NoAdMgr& StartNoAds() { return NoAdMgr::Create(); }

  // Loads a rewarded ad through the simulated network (fill rate 1 by default), or drops the ad layer so
  // that none is ready.
  void SetAdLoaded(bool loaded) {
    if (!loaded) {
      Kestrel::AdManager::Instance().sceneObject().Destroy();
      Kestrel::AdManager::Reset();
      Kestrel::Bundles::Internal::AdsHandler::Reset();
      engine::AdNetwork::Reset();
      return;
    }
    Kestrel::AdManager::Instance().Init();
    for (int frame = 0; frame < 200 && !Kestrel::AdManager::Instance().IsRewardADReady(); ++frame) {
      player.Step(0.05f);
    }
  }

  // The network's reward of the ad being shown: the data manager's relay at once, the done action 0.1 s
  // of scaled time later.
  void EarnReward() {
    Kestrel::Bundles::Internal::AdsHandler::Instance().OnRVRewardUserEvent.Invoke();
    Kestrel::AdManager::Instance().OnRewardDoneCallBack();
    for (int frame = 0; frame < 3; ++frame) player.Step(0.05f);
  }

  // Whole local seconds now.
  static std::int64_t Now() { return engine::WallClock::LocalSecondsSince0001(); }

  engine::FakeWallClock clock{kStart};
  DataMgr* dataMgr = nullptr;
};

// Counts the no-ads manager's broadcasts.
struct NoAdEvents : engine::Trackable {
  int saves = 0;
  std::vector<bool> changes;
  void OnSave(const LGEventGameSave&) { ++saves; }
  void OnChange(const LGEventNoAdChange& evt) { changes.push_back(evt.mIsNoAd); }
  void Listen() {
    Pebblekit::EventManager::AddListener(this, &NoAdEvents::OnSave);
    Pebblekit::EventManager::AddListener(this, &NoAdEvents::OnChange);
  }
};

}  // namespace montest
