/*
 * Measures an absence from a stored wall-clock second and turns it into coins. A pause or a save
 * writes the stamp; a resume reads it, moves it to now and passes the difference on to be capped
 * and credited after a delay. Vault effects scale both the cap and the credit. Init must run
 * before OnPause, because it creates the stored key.
 */
#include "park/economy/OfflineMgr.h"

#include <algorithm>
#include <optional>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "framework/simulation/Simulation.h"
#include "framework/util/Util.h"
#include "park/economy/EconomyTuning.h"
#include "park/model/CoinMgr.h"
#include "park/model/FactoryMgr.h"
#include "park/model/ParkSeams.h"
#include "park/ui/OfflineWindow.h"
#include "shell/DataMgr.h"

namespace Tidewell {
namespace {

constexpr float kCreditDelaySecs = 1.0f;

// A vault's effect while the vault manager is on and the vault unlocked, else none.
std::optional<float> UnlockedVaultEffect(VaultType vaultType) {
  IVaultReads& vaults = ParkSeams::Vaults();
  if (!vaults.IsEnabled() || !vaults.IsUnlocked(vaultType)) return std::nullopt;
  return vaults.mEffectVal(vaultType);
}

}  // namespace

void OfflineMgr::Init() {
  mKeyLastTimes_ = std::make_unique<Pebblekit::LongCfgKey>("Global_LastTime", 0);
  if (DataMgr* dataMgr = DataMgr::Instance()) dataMgr->OnBeforeSave.Add({this, &OfflineMgr::OnBeforeSave});
  IsEnabled = true;
}

void OfflineMgr::OnPause(bool paused) {
  if (paused) {
    mKeyLastTimes_->SetVal(Util::CurrentSeconds());
    mIsRunning = false;
    return;
  }
  mIsRunning = true;
  const std::int64_t last = mKeyLastTimes_->Val();
  // 0 is the key's default, so a first start has no absence to credit. The stamp is then written
  // by the next save or pause.
  if (last < 1) return;
  const std::int64_t now = Util::CurrentSeconds();
  // A clock set back counts as no time away.
  const std::int64_t away = std::max<std::int64_t>(0, now - last);
  // Moved before the credit, so that a second resume cannot count the same absence again.
  mKeyLastTimes_->SetVal(now);
  engine::Log::Info(engine::Culture::Format("passTime {0}", away));
  OnOfflineSecondsLogic(away);
  OnOfflineSeconds.Invoke(away);
}

void OfflineMgr::OnBeforeSave() {
  // A save made while paused must not move the stamp, or the time away up to that save would be
  // lost.
  if (mIsRunning) mKeyLastTimes_->SetVal(Util::CurrentSeconds());
}

std::int64_t OfflineMgr::MaxOfflineSecs() {
  const std::int64_t cap = EconomyTuning::Read().OfflineRewardMaxSeconds;
  const std::optional<float> timeMulti = UnlockedVaultEffect(VaultType::OfflineTimeMulti);
  if (!timeMulti) return cap;
  // A cap of 7200 s with an effect of 1.5 gives 10800 s; a fraction of a second is cut off.
  return static_cast<std::int64_t>(static_cast<float>(cap) * *timeMulti);
}

void OfflineMgr::OnOfflineSecondsLogic(std::int64_t secs) {
  const std::int64_t cap = std::max<std::int64_t>(0, MaxOfflineSecs());
  // std::clamp needs an upper bound not below the lower one, hence the floor of 0 on the cap.
  const std::int64_t counted = std::clamp<std::int64_t>(secs, 0, cap);
  std::shared_ptr<Pebblekit::Simulation::Call> call = Pebblekit::Simulation::ScheduleCall(kCreditDelaySecs);
  // Captures plain values and calls a static method, so the delayed call does not depend on this
  // object.
  call->Action = [counted, cap] { CreditOffline(counted, cap); };
}

void OfflineMgr::CreditOffline(std::int64_t secs, std::int64_t maxSecs) {
  const EconomyTuning tuning = EconomyTuning::Read();
  float multi = tuning.OfflineRewardDefaultMulti;
  if (const std::optional<float> valMulti = UnlockedVaultEffect(VaultType::OfflineValMulti)) multi *= *valMulti;
  CoinMgr* coins = CoinMgr::Instance();
  if (!coins) return;
  // At 100 coins per second, 600 s and a multiplier of 0.5 x 1.2, the credit is 36000.
  const double credit =
      FactoryMgr::Instance().IncomeBasePerSec() * static_cast<double>(secs) * static_cast<double>(multi);
  coins->AddCoin(credit);
  engine::Log::Info(engine::Culture::Format("OfflineMgr credit {0} coins for {1} secs", credit, secs));
  if (secs > tuning.OfflineRewardMinSeconds) OfflineWindow::OpenWindow(secs, maxSecs);
}

}  // namespace Tidewell
