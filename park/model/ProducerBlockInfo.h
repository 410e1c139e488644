#pragma once
// One attraction block of a park: its stored levels and the game's core formulas, the ticket price, the
// ride time, the unlock and level-up costs and the stars. The base price and the ride time are cached and
// recomputed only when what they depend on changes; the skin bonus is added on every read.

#include <memory>
#include <string>
#include <utility>

#include "framework/check/CheckResult.h"
#include "framework/observable/StateVal.h"
#include "framework/prefs/BoolCfgKey.h"
#include "framework/prefs/FloatCfgKey.h"
#include "framework/prefs/IntCfgKey.h"
#include "park/ProducerType.h"

namespace Tidewell {

class FactoryInfo;
class RefProducer;

class ProducerBlockInfo {
 public:
  // The star of every level from 150.
  static constexpr int MaxStarLevel = 6;
  // A ride never takes less than one frame at the target frame rate, so income stays finite.
  static constexpr float kMinProduceSecs = 1.0f / 120.0f;

  ProducerBlockInfo(FactoryInfo& factory, ProducerType producerType);
  ProducerBlockInfo(const ProducerBlockInfo&) = delete;
  ProducerBlockInfo& operator=(const ProducerBlockInfo&) = delete;

  FactoryInfo& mFactoryInfo() const { return *mFactoryInfo_; }
  const RefProducer* mRefProducer() const { return mRefProducer_; }
  ProducerType mProducerType() const { return mProducerType_; }
  // The row's name; empty without a row.
  std::string mProducterName() const;

  bool mIsUnlocked() { return mKeyUnlocked->Val(); }
  void SetUnlocked(bool unlocked) { mKeyUnlocked->SetVal(unlocked); }
  int mLevel() { return mKeyProducerBlockLV->Val(); }
  void SetLevel(int level) { mKeyProducerBlockLV->SetVal(level); }
  int mSpeedMultiLevel() { return mKeySpeedMultiLV->Val(); }
  void SetSpeedMultiLevel(int level) { mKeySpeedMultiLV->SetVal(level); }
  float mPriceMultiVal() { return mKeyPriceMultiVal->Val(); }
  void SetPriceMultiVal(float value) { mKeyPriceMultiVal->SetVal(value); }
  int mPriceMultiLevel() { return mKeyPriceMultiLV->Val(); }
  void SetPriceMultiLevel(int level) { mKeyPriceMultiLV->SetVal(level); }

  // 1.08^(level - 1) x 10 x 2^star x 40^type x block and park multipliers x profit factor, plus the skin
  // bonus of the worn items.
  double UnitPrice();
  // (type + 1) x 5 / 2^speed level seconds, in single precision.
  float ProduceSecs();
  int mStarLevel() { return Level2Star(mLevel()).first; }
  int mFacMaxStarLevel() const;
  float mStarProgress();
  // 5 x 50^type.
  double UnlockCost() const;
  // 1.2^(level - 1) x 6 x 50^type.
  double UpMainLVCost();
  bool mIsMaxLevel();

  // Unlocked -> Fail_Unlocked; coins below the cost -> Fail_CoinNotEnough.
  Pebblekit::CheckResult CanUnlock();
  // Locked -> Fail_Locked; at the park's maximum -> Fail_MAX; coins below the cost -> Fail_CoinNotEnough.
  Pebblekit::CheckResult CanUpMainLV();

  // Pays and unlocks when CanUnlock passes; otherwise the not-enough-coins toast.
  void Unlock();
  // Unlocks at level 1 and adds the block's first seat.
  void OnUnlock();
  // Pays and levels up when CanUpMainLV passes; otherwise the toast. Gives the diamonds gained (0 or 1).
  int UpMainLV();
  // The level-up itself, unpaid: the second seat at the launcher's level, a diamond for a new star.
  int OnUpMainLV();

  // The star of a level and the progress within its band.
  static std::pair<int, float> Level2Star(int level);

 private:
  double BasePrice();
  void ObservePriceSources();

  FactoryInfo* mFactoryInfo_;
  const RefProducer* mRefProducer_;
  Pebblekit::StateVal<double> mStateUnitPrice;
  Pebblekit::StateVal<float> mStateProduceSecs;
  ProducerType mProducerType_;
  std::unique_ptr<Pebblekit::IntCfgKey> mKeySpeedMultiLV;
  std::unique_ptr<Pebblekit::FloatCfgKey> mKeyPriceMultiVal;
  std::unique_ptr<Pebblekit::IntCfgKey> mKeyPriceMultiLV;
  std::unique_ptr<Pebblekit::IntCfgKey> mKeyProducerBlockLV;
  std::unique_ptr<Pebblekit::BoolCfgKey> mKeyUnlocked;
};

}  // namespace Tidewell
