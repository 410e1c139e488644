#pragma once
// Fixture for the flying-reward, spin-wheel and rate-us tests: the monetisation fixture plus the buff
// manager, the wallet and a park income of mIncome coins per second, a recorder of icon flights and
// side-button announcements, and Run, which steps the game and ticks what the launch object would.

#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "monetisation/MonetisationFixture.h"
#include "monetisation/fly/FlyMgr.h"
#include "park/economy/BufferMgr.h"
#include "park/model/CoinMgr.h"
#include "park/model/FactoryMgr.h"
#include "park/model/FactoryModes.h"
#include "shell/events/BoostEvents.h"
#include "shell/events/MoneyEvents.h"
#include "ui/window/WindowMgr.h"

namespace montest {

struct FakeIncome : Tidewell::IModeIncome {
  double perSec = 0.0;
  double IncomeBasePerSec() override { return perSec; }
};

// "Coin x20", "ShowFlyBtn Coin true", "ShowFlyReward".
struct FlyEvents : engine::Trackable {
  std::vector<std::string> seen;
  FlyEvents() {
    Pebblekit::EventManager::AddListener(this, &FlyEvents::OnFly);
    Pebblekit::EventManager::AddListener(this, &FlyEvents::OnBtn);
    Pebblekit::EventManager::AddListener(this, &FlyEvents::OnReward);
  }
  void OnFly(const LGCoinFly& e) {
    seen.push_back(engine::EnumName(e.mCurrencyType) + " x" + engine::Culture::FormatInt(e.mCount));
  }
  void OnBtn(const LGEventShowFlyBtn& e) {
    seen.push_back("ShowFlyBtn " + e.mFlyRewardType.Name() + (e.mIsOpen ? " true" : " false"));
  }
  void OnReward(const LGEventShowFlyReward&) { seen.push_back("ShowFlyReward"); }
};

class FlySpinTest : public MonetisationTest {
 protected:
  FlySpinTest() {
    StartNoAds();
    buffs = &Tidewell::BufferMgr::Create();
    coins = &Tidewell::CoinMgr::Create();
    Tidewell::FactoryMgr::Instance().RegIncome(&income);
  }
  ~FlySpinTest() override { Tidewell::FactoryMgr::Instance().RegIncome(nullptr); }

  // Steps the game in frames of dt, ticking the buffs, the flying reward (when created) and the open
  // windows after each frame.
  void Run(float seconds, float dt = 0.1f) {
    for (float t = 0.0f; t < seconds - dt / 2.0f; t += dt) {
      player.Step(dt);
      buffs->LogicUpdate();
      if (FlyMgr::IsEnabled) FlyMgr::Instance()->LogicUpdate();
      WindowMgr::Instance().LogicUpdate();
    }
  }

  FakeIncome income;
  Tidewell::BufferMgr* buffs = nullptr;
  Tidewell::CoinMgr* coins = nullptr;
  FlyEvents events;
};

}  // namespace montest
