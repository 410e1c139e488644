#pragma once
// Fixture for agent tests: the shipped game booted headless on a park, with helpers that step frames
// until something holds and that stage the waits the agents react to.

#include <functional>

#include "park/agents/Cashier.h"
#include "park/agents/Counter.h"
#include "park/agents/Customer.h"
#include "park/agents/GateKeeper.h"
#include "park/model/CoinMgr.h"
#include "park/model/FactoryInfo.h"
#include "park/model/ParkSeams.h"
#include "park/scene/ParkViewFixture.h"
#include "park/scene/Producer.h"
#include "park/scene/ProducerBlock.h"

namespace agenttest {

// One vault, unlocked while its effect is above 0; every other vault locked.
class OneVault final : public Tidewell::IVaultReads {
 public:
  explicit OneVault(Tidewell::VaultType vaultType) : type(vaultType) {}
  Tidewell::VaultType type;
  float effect = 0.0f;
  bool IsEnabled() const override { return true; }
  bool IsUnlocked(Tidewell::VaultType vaultType) const override { return vaultType == type && effect > 0.0f; }
  float mEffectVal(Tidewell::VaultType vaultType) const override { return IsUnlocked(vaultType) ? effect : 1.0f; }
  float mEffectShowVal(Tidewell::VaultType vaultType) const override { return IsUnlocked(vaultType) ? effect : 0.0f; }
  std::vector<engine::Event<>*> ChangeEventsOf(Tidewell::VaultType) override { return {}; }
};

}  // namespace agenttest

class AgentTest : public ParkViewTest {
 protected:
  // Boots on park 1 with block A unlocked, so that visitors come; with both seats it stands at the
  // level that adds the second seat.
  void BootWithBlockA(bool bothSeats = false) {
    Boot();
    Tidewell::ProducerBlockInfo& block = *Park().BlockOfType(Tidewell::ProducerType::A);
    block.OnUnlock();
    while (bothSeats && SeatsOf(Tidewell::ProducerType::A).size() < 2) block.OnUpMainLV();
  }

  // Steps frames until done holds; false when it does not within seconds.
  bool RunUntil(const std::function<bool()>& done, float seconds = 120.0f) {
    for (float t = 0.0f; t < seconds; t += kFrame) {
      if (done()) return true;
      player.Step(kFrame);
    }
    return done();
  }

  static double Coins() { return Tidewell::CoinMgr::Instance()->mCoin(); }
  static Tidewell::Counter& TheCounter() { return *View()->mCounters().front(); }

  // The seats of a type, in map order.
  static std::vector<Tidewell::Producer*> SeatsOf(Tidewell::ProducerType type) {
    std::vector<Tidewell::Producer*> seats;
    for (const auto& [id, seat] : View()->mProducers()) {
      if (seat->mProducerInfo()->mProducerType() == type) seats.push_back(seat);
    }
    return seats;
  }

  // The seat looks taken by a visitor waiting for service, without the visitor walking anywhere.
  static void StageWaitingSeat(Tidewell::Producer& seat, Tidewell::Customer& visitor) {
    seat.mCustomer = &visitor;
    visitor.mIsWaitingServe = true;
  }
};
