#pragma once
// The game's multipliers: the speed boost (everything in the park runs twice as fast for a while), the
// auto-collect window (a timed window that pulses LGEventAutoCollectTrigger) and the two persisted profit
// buffs that multiply ticket prices by 2 or 5, timed on the wall clock or, for x2, for good. The boost and
// the window are not persisted. Init makes it the park model's boost reader (through a stand-in that
// answers as if there were no boost once the manager is gone).
//
// The ExtendBoostTime vault lengthens the boost itself: the boost ends after BoostLength(), which is what
// GetBoostTime counts down.

#include <cstdint>
#include <memory>

#include "engine/core/OrderedMap.h"
#include "framework/observable/Subject.h"
#include "framework/routine/CountDown.h"
#include "framework/singleton/LogicSingleton.h"
#include "park/economy/BuffInfo.h"
#include "park/economy/BuffType.h"
#include "park/model/ParkSeams.h"

namespace Tidewell {

class BufferMgr : public LogicSingleton<BufferMgr> {
 public:
  inline static bool IsEnabled = false;
  // Nothing reads it: GetBoostSpeedMul gives the factor.
  static constexpr float Boost_Mul = 2.0f;
  static constexpr float kBoostSpeedMul = 2.0f;

  ~BufferMgr() override;

  void Init() override;
  // The auto-collect window, then the speed boost, then each buff's expiry check.
  void LogicUpdate();
  void Clear() {}

  // Speed boost: a new grant restarts it from 0 with the full length; grants do not stack.
  void OpenBoost();
  bool BoostOpen() const { return mBoostOpen; }
  float GetBoostSpeedMul() const { return mBoostOpen ? kBoostSpeedMul : 1.0f; }
  // mRealMaxBoostTime times the ExtendBoostTime vault's effect while the vault manager is on and the
  // vault unlocked.
  float BoostLength() const;
  // The boost's remaining seconds, never below 0.
  float GetBoostTime() const;
  float mBoostLeftTimeProgress() const;
  void ResetMaxBoostTimeByAdd(float add);
  float mRealMaxBoostTime = 0.0f;
  float boostTime = 0.0f;

  // Auto-collect window.
  void OpenAutoCollect();
  bool AutoCollectOpen() const { return mAutoCollectOpen; }
  float GetAutoCollectTime() const { return mRealMaxAutoCollectTime - mAutoCollectTime; }
  void ResetMaxAutoCollectTimeByAdd(float add);
  float mAutoCollectTime = 0.0f;
  float mRealMaxAutoCollectTime = 0.0f;

  // Profit buffs.
  BuffInfo& BuffOfType(BuffType buffType);
  // (2 while Profit_2 holds) x (5 while Profit_5 holds).
  float QueryProfitMulti() const;
  bool ProfitOpenOfType(BuffType buffType);
  bool ProfitOpen() { return ProfitOpenOfType(BuffType::Profit_2); }
  // The remaining seconds while in effect (+infinity for a permanent buff), else 0.
  float QueryProfitMultiTimeOfType(BuffType buffType);
  float QueryProfitMultiTime() { return QueryProfitMultiTimeOfType(BuffType::Profit_2); }
  float QueryProfitProgress();
  float mRealMaxProfitSecs = 0.0f;
  // secs -1 grants the data manager's MaxProfitSecs. Any other secs of 0 or less grants nothing and logs
  // it; so does a -1 while MaxProfitSecs is not positive. Time stacks on a running buff.
  void OpenProfitBuffOfType(BuffType buffType, std::int64_t secs);
  void OpenProfitBuffForeverOfType(BuffType buffType);
  void OpenProfitBuff(std::int64_t secs) { OpenProfitBuffOfType(BuffType::Profit_2, secs); }
  void OpenProfitBuffForever() { OpenProfitBuffForeverOfType(BuffType::Profit_2); }
  // Whether a grant of secs would give a buff (secs -1 or above 0).
  static bool IsGrantSecs(std::int64_t secs) { return secs == kMaxProfitGrant || secs > 0; }
  static constexpr std::int64_t kMaxProfitGrant = -1;

  Pebblekit::Subject& mProfitSubject() { return mProfitSubject_; }

  static void ResetSwitch() { IsEnabled = false; }

 private:
  void UpdateAutoCollect();
  void UpdateBoost();

  std::unique_ptr<Pebblekit::CountDown> mAutoCountDown;
  engine::OrderedMap<BuffType, std::unique_ptr<BuffInfo>> mBuffs;
  Pebblekit::Subject mProfitSubject_;
  bool mBoostOpen = false;
  bool mAutoCollectOpen = false;
};

}  // namespace Tidewell
