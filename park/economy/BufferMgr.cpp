/*
 * Holds the game's timed multipliers and serves them to the park model through a reader that Init
 * installs. The speed boost and the auto-collect window count frame time upwards in memory, while
 * the profit buffs are BuffInfo objects timed by the wall clock. Opening one of them or letting it
 * run out broadcasts an event. Init creates the buffs and the pulse countdown, so it must come
 * before a buff is looked up or the window is updated.
 */
#include "park/economy/BufferMgr.h"

#include <algorithm>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/events/EventManager.h"
#include "park/economy/EconomyTuning.h"
#include "shell/events/BoostEvents.h"

namespace Tidewell {
namespace {

// The live manager; a plain pointer, so clearing it never touches an object that static destruction may
// already have ended.
BufferMgr* live = nullptr;

// The park model's boost reader: the live manager's answers, or none once it is gone.
class InstalledBoosts final : public IBoostReads {
 public:
  float GetBoostSpeedMul() const override { return live ? live->GetBoostSpeedMul() : 1.0f; }
  float QueryProfitMulti() const override { return live ? live->QueryProfitMulti() : 1.0f; }
  Pebblekit::Subject& mProfitSubject() override { return live ? live->mProfitSubject() : idle; }

 private:
  // Gives callers a valid subject to refer to while no manager is live; nothing in this class
  // notifies it.
  Pebblekit::Subject idle;
};

InstalledBoosts& Installed() {
  // A function-local static outlives the manager, so the pointer given to ParkSeams stays valid
  // after the manager is destroyed.
  static InstalledBoosts installed;
  return installed;
}

}  // namespace

BufferMgr::~BufferMgr() {
  // The check keeps an older manager's destruction from unhooking a newer one that has already run
  // Init.
  if (live == this) live = nullptr;
}

void BufferMgr::Init() {
  const EconomyTuning tuning = EconomyTuning::Read();
  mAutoCountDown = std::make_unique<Pebblekit::CountDown>(
      tuning.IntervalOfAutoCollectSecs,
      [] { Pebblekit::EventManager::Broadcast(LGEventAutoCollectTrigger{}); }, "AutoCollect");
  // Adding 0 sets both lengths to their tuned base values.
  ResetMaxAutoCollectTimeByAdd(0.0f);
  ResetMaxBoostTimeByAdd(0.0f);
  mRealMaxProfitSecs = static_cast<float>(tuning.MaxProfitSecs);
  for (BuffType type : {BuffType::Profit_2, BuffType::Profit_5}) {
    mBuffs.Set(type, std::make_unique<BuffInfo>(type, mProfitSubject_));
  }
  live = this;
  ParkSeams::Install(&Installed());
  IsEnabled = true;
}

void BufferMgr::LogicUpdate() {
  UpdateAutoCollect();
  UpdateBoost();
  for (auto& [type, buff] : mBuffs) buff->LogicUpdate();
}

void BufferMgr::UpdateAutoCollect() {
  if (!mAutoCollectOpen) return;
  mAutoCollectTime += engine::Time::frameDelta();
  if (mAutoCollectTime >= static_cast<float>(EconomyTuning::Read().MaxAutoCollectSecs)) {
    mAutoCollectTime = 0.0f;
    mAutoCollectOpen = false;
    Pebblekit::EventManager::Broadcast(LGEventAutoCollectOpen(false));
  }
  // The closing frame reaches this tick too, so a last trigger can follow the broadcast that the
  // window closed.
  mAutoCountDown->Tick();
}

void BufferMgr::UpdateBoost() {
  if (!mBoostOpen) return;
  boostTime += engine::Time::frameDelta();
  // The length is worked out anew each frame, so unlocking the vault during a boost changes the
  // boost already running.
  if (boostTime >= BoostLength()) {
    boostTime = 0.0f;
    mBoostOpen = false;
    Pebblekit::EventManager::Broadcast(LGEventSpeedBoostOpen(false));
  }
}

void BufferMgr::OpenBoost() {
  boostTime = 0.0f;
  mBoostOpen = true;
  Pebblekit::EventManager::Broadcast(LGEventSpeedBoostOpen(true));
}

// A maximum of 60 s with a vault effect of 1.5 gives 90 s.
float BufferMgr::BoostLength() const {
  IVaultReads& vaults = ParkSeams::Vaults();
  if (!vaults.IsEnabled() || !vaults.IsUnlocked(VaultType::ExtendBoostTime)) return mRealMaxBoostTime;
  return mRealMaxBoostTime * vaults.mEffectVal(VaultType::ExtendBoostTime);
}

float BufferMgr::GetBoostTime() const { return std::max(0.0f, BoostLength() - boostTime); }

// The share still left: 30 s into a 90 s boost gives about 0.67. A length of zero or less gives 0
// instead of dividing.
float BufferMgr::mBoostLeftTimeProgress() const {
  const float length = BoostLength();
  return length > 0.0f ? std::clamp(1.0f - boostTime / length, 0.0f, 1.0f) : 0.0f;
}

// Replaces the length and does not accumulate: with a base of 60, adding 10 and later 5 leaves 65.
void BufferMgr::ResetMaxBoostTimeByAdd(float add) { mRealMaxBoostTime = EconomyTuning::Read().MAX_BOOST_TIME + add; }

void BufferMgr::OpenAutoCollect() {
  mAutoCollectTime = 0.0f;
  mAutoCollectOpen = true;
  Pebblekit::EventManager::Broadcast(LGEventAutoCollectOpen(true));
}

void BufferMgr::ResetMaxAutoCollectTimeByAdd(float add) {
  mRealMaxAutoCollectTime = static_cast<float>(EconomyTuning::Read().MaxAutoCollectSecs) + add;
}

// Dereferences the lookup unchecked, so the type must be one that Init has created.
BuffInfo& BufferMgr::BuffOfType(BuffType buffType) { return **mBuffs.Find(buffType); }

// A buff that is not in the map counts as not held, so this works even before Init. Both buffs
// together give 2 x 5 = 10.
float BufferMgr::QueryProfitMulti() const {
  const auto holds = [this](BuffType type) {
    const std::unique_ptr<BuffInfo>* buff = mBuffs.Find(type);
    return buff && (*buff)->IsEffect();
  };
  return (holds(BuffType::Profit_2) ? 2.0f : 1.0f) * (holds(BuffType::Profit_5) ? 5.0f : 1.0f);
}

bool BufferMgr::ProfitOpenOfType(BuffType buffType) { return BuffOfType(buffType).IsEffect(); }

float BufferMgr::QueryProfitMultiTimeOfType(BuffType buffType) {
  BuffInfo& buff = BuffOfType(buffType);
  if (!buff.IsEffect()) return 0.0f;
  // The clock is read again after IsEffect, so the end may pass in between; the clamp then gives 0
  // and not a negative time.
  return static_cast<float>(std::max(0.0, buff.LeftTimeOfDouble()));
}

// Covers Profit_2 only and is not capped: 90 s left over a maximum of 60 gives 1.5, and a
// permanent buff gives infinity.
float BufferMgr::QueryProfitProgress() {
  return mRealMaxProfitSecs > 0.0f ? QueryProfitMultiTime() / mRealMaxProfitSecs : 0.0f;
}

void BufferMgr::OpenProfitBuffOfType(BuffType buffType, std::int64_t secs) {
  const std::int64_t granted = secs == kMaxProfitGrant ? EconomyTuning::Read().MaxProfitSecs : secs;
  // OpenBuffer adds whatever it gets, so a negative value would shorten a running buff: an end of
  // 1030 with -20 would become 1010.
  if (granted <= 0) {
    engine::Log::Warning(engine::Culture::Format("BufferMgr {0} grant of {1} secs refused: no time to give",
                                                 engine::EnumName(buffType), secs));
    return;
  }
  BuffOfType(buffType).OpenBuffer(granted);
}

void BufferMgr::OpenProfitBuffForeverOfType(BuffType buffType) { BuffOfType(buffType).OpenBufferForever(); }

}  // namespace Tidewell
