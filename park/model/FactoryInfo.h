#pragma once
// One park's stored state: its unlocked flag, coin wallet, attraction blocks, seats and agent records,
// its price and attendant levels, its free-box flag and its rewarded-ad upgrades left, with the income,
// tip and gate-time values derived from them. Records are address-stable: seats and blocks point back.

#include <memory>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/prefs/BoolCfgKey.h"
#include "framework/prefs/FloatCfgKey.h"
#include "framework/prefs/IntCfgKey.h"
#include "framework/prefs/IntListCfgKey.h"
#include "park/ProducerType.h"
#include "park/RobotType.h"
#include "park/model/MoneyBeans.h"
#include "park/model/ProducerBlockInfo.h"
#include "park/model/ProducerInfo.h"
#include "park/model/RefFactory.h"
#include "park/model/RobotInfo.h"

namespace Tidewell {

class FactoryInfo {
 public:
  // The park's start coins and its rewarded-ad upgrades.
  static constexpr double kStartCoins = 5.0;
  static constexpr int kUpgradeADNum = 5;

  explicit FactoryInfo(const RefFactory& refFactory);
  FactoryInfo(const FactoryInfo&) = delete;
  FactoryInfo& operator=(const FactoryInfo&) = delete;

  // Unlocks the park: one attendant and two visitors, the design event, the start coins (more with the
  // starting-coin vault) and, in park 1, the shop's first free item.
  void Init();

  const RefFactory& mRefFactory() const { return *mRefFactory_; }
  int mRefFactoryID() const { return mRefFactory_->Index; }
  bool mIsUnlock() { return mKeyUnlocked->Val(); }
  // Every listed block stands at the park's maximum level or above.
  bool mIsCompleted();
  double mUnlockCost() const { return static_cast<double>(mRefFactory_->UnlockCost); }
  int mMaxBlockLV() const { return mRefFactory_->MaxBlockLV; }

  // min(3, boost factor + touch speed - 1).
  float mSpeedMulti() const;
  // Sum over the unlocked seats of price / ride time x 0.5.
  double IncomeBasePerSec();
  double IncomePerSec() { return IncomeBasePerSec() * static_cast<double>(mSpeedMulti()); }
  double mTipVal();
  // The gate keeper's ticket time: mQuerySecs - mQuerySecsByLV x min(5, attendant speed level).
  float mCashierQuerySecs();

  int mCashierSpeedLevel() { return mKeyCashierSpeedLV->Val(); }
  void SetCashierSpeedLevel(int level) { mKeyCashierSpeedLV->SetVal(level); }
  float mPriceMultiVal() { return mKeyPriceMultiVal->Val(); }
  void SetPriceMultiVal(float value) { mKeyPriceMultiVal->SetVal(value); }
  int mPriceMultiLevel() { return mKeyPriceMultiLV->Val(); }
  void SetPriceMultiLevel(int level) { mKeyPriceMultiLV->SetVal(level); }
  bool IsOpenBox() { return mKeyOpenBox->Val(); }
  void SetOpenBox(bool open) { mKeyOpenBox->SetVal(open); }
  int mSummonLV() { return mKeySummonLV->Val(); }
  int mUpgradeADNum() { return mKeyUpgradeADNum->Val(); }
  void SetUpgradeADNum(int count) { mKeyUpgradeADNum->SetVal(count); }
  CoinBean& mCoinBean() { return *mCoinBean_; }
  Pebblekit::IntCfgKey& PriceMultiLVKey() { return *mKeyPriceMultiLV; }
  Pebblekit::FloatCfgKey& PriceMultiValKey() { return *mKeyPriceMultiVal; }

  // The block of a listed type; null for a type the park does not list.
  ProducerBlockInfo* BlockOfType(ProducerType producerType);
  // Every listed block of a lower type is unlocked.
  bool IsBlockShow(ProducerType producerType);
  ProducerInfo* ProducerInfoOfID(int id);
  RobotInfo* RobotInfoOfID(int id);
  const engine::OrderedMap<ProducerType, std::unique_ptr<ProducerBlockInfo>>& mProducerBlocks() const {
    return mProducerBlocks_;
  }
  const std::vector<std::unique_ptr<ProducerInfo>>& mProducers() const { return mProducers_; }
  const engine::OrderedMap<int, std::unique_ptr<RobotInfo>>& mRobots() const { return mRobots_; }

  // Adds an agent record or a seat with a new item ID and announces it; null, with an error, when no item
  // ID is left to give.
  RobotInfo* OnSuccessGenRobot(RobotType robotType, bool unlocked);
  ProducerInfo* OnSuccessUpSummon(ProducerType producerType, bool unlocked, bool showRate);
  // 1 + the highest slot among the seats of this type, or 0 when it has none.
  int TakeProducerPos(ProducerType producerType) const;

 private:
  const RefFactory* mRefFactory_;
  std::unique_ptr<CoinBean> mCoinBean_;
  std::unique_ptr<Pebblekit::IntCfgKey> mKeyUpgradeADNum;
  std::unique_ptr<Pebblekit::BoolCfgKey> mKeyUnlocked;
  std::unique_ptr<Pebblekit::IntCfgKey> mKeySummonLV;
  std::unique_ptr<Pebblekit::IntListCfgKey> mKeyProducerIDList;
  std::unique_ptr<Pebblekit::IntCfgKey> mKeyCashierSpeedLV;
  std::unique_ptr<Pebblekit::IntCfgKey> mKeyPriceMultiLV;
  std::unique_ptr<Pebblekit::FloatCfgKey> mKeyPriceMultiVal;
  std::unique_ptr<Pebblekit::BoolCfgKey> mKeyOpenBox;
  std::unique_ptr<Pebblekit::IntListCfgKey> mKeyRobotIDList;
  engine::OrderedMap<ProducerType, std::unique_ptr<ProducerBlockInfo>> mProducerBlocks_;
  std::vector<std::unique_ptr<ProducerInfo>> mProducers_;
  engine::OrderedMap<int, std::unique_ptr<RobotInfo>> mRobots_;
};

}  // namespace Tidewell
