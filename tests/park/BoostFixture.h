#pragma once
// Fixture for boosts, buffs, play time and offline earnings: the park fixture with a fake wall clock, the
// buff manager created before the wallet as start-up does, and frames of game time.

#include <cstdint>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "framework/simulation/Simulation.h"
#include "park/ParkFixture.h"
#include "park/economy/BufferMgr.h"
#include "park/model/FactoryModes.h"

namespace parktest {

class FakeIncome final : public Tidewell::IModeIncome {
 public:
  double perSec = 10.0;
  double IncomeBasePerSec() override { return perSec; }
};

// One vault, unlocked, with a fixed effect; every other vault stays neutral.
class OneVault final : public Tidewell::IVaultReads {
 public:
  OneVault(Tidewell::VaultType vaultType, float effect) : type(vaultType), effect(effect) {}
  Tidewell::VaultType type;
  float effect;
  bool IsEnabled() const override { return true; }
  bool IsUnlocked(Tidewell::VaultType vaultType) const override { return vaultType == type; }
  float mEffectVal(Tidewell::VaultType vaultType) const override { return vaultType == type ? effect : 1.0f; }
  float mEffectShowVal(Tidewell::VaultType vaultType) const override { return mEffectVal(vaultType); }
  std::vector<engine::Event<>*> ChangeEventsOf(Tidewell::VaultType) override { return {}; }
};

}  // namespace parktest

class BoostTest : public ParkTest {
 protected:
  BoostTest() { Tidewell::BufferMgr::Create(); }

  static Tidewell::BufferMgr& Buffs() { return *Tidewell::BufferMgr::Instance(); }

  // Frames of dt game seconds, each ticking the scheduler and the buff manager, while the wall clock
  // moves with game time.
  void Run(float seconds, float dt = 0.1f) {
    for (float passed = 0.0f; passed < seconds - 1e-4f; passed += dt) {
      engine::Time::Advance(dt);
      clock.Advance(dt);
      Pebblekit::Simulation::Tick();
      Buffs().LogicUpdate();
    }
  }

  engine::FakeWallClock clock{{2026, 3, 28, 23, 59, 0}};
};
