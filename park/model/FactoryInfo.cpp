/*
 * Restores one park from its saved keys and derives its income, tip and speed values from them.
 * The constructor reopens the keys and rebuilds seats and agents from two saved ID lists; Init is
 * the one-time unlock that fills a new park. New agents and seats share one path: take an item ID,
 * raise the summon level, store the record, append its ID to the saved list, then broadcast. Both
 * kinds raise the same summon level.
 */
#include "park/model/FactoryInfo.h"

#include <algorithm>

#include "engine/core/Culture.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Log.h"
#include "framework/events/EventManager.h"
#include "park/model/ParkSeams.h"
#include "shell/DataMgr.h"
#include "shell/GameLaunch.h"
#include "shell/events/ParkEvents.h"

namespace Tidewell {
namespace {

// Park 2 with field "Coin" gives "Fac_2_Coin". These strings name the saved data, so changing the
// pattern cuts a park off from its stored state.
std::string ParkKey(int index, std::string_view field) { return engine::Culture::Format("Fac_{0}_{1}", index, field); }

// A new item ID, or 0 (logged) when there is none to give.
int NewItemID() {
  DataMgr* dataMgr = DataMgr::Instance();
  if (!dataMgr) {
    engine::Log::Error("FactoryInfo: no DataMgr to hand out an item ID");
    return 0;
  }
  return dataMgr->NewItemID();
}

void AppendID(Pebblekit::IntListCfgKey& key, int id) {
  // The list is edited in place through MutableVal, so an explicit Save follows the push.
  key.MutableVal().push_back(id);
  key.Save();
}

}  // namespace

FactoryInfo::FactoryInfo(const RefFactory& refFactory) : mRefFactory_(&refFactory) {
  const int index = refFactory.Index;
  engine::Log::Info(engine::Culture::Format("FactoryInfo For Coin Key:Fac_{0}_Coin", index));
  mCoinBean_ = std::make_unique<CoinBean>(ParkKey(index, "Coin"), kStartCoins);
  mKeyUpgradeADNum = std::make_unique<Pebblekit::IntCfgKey>(ParkKey(index, "UpgradeADNum"), kUpgradeADNum);
  mKeyUnlocked = std::make_unique<Pebblekit::BoolCfgKey>(ParkKey(index, "Unlocked"), false);
  mKeySummonLV = std::make_unique<Pebblekit::IntCfgKey>(ParkKey(index, "Summon"), 0);
  mKeyProducerIDList = std::make_unique<Pebblekit::IntListCfgKey>(ParkKey(index, "ProducerIDs"), std::vector<int>{});
  mKeyCashierSpeedLV = std::make_unique<Pebblekit::IntCfgKey>(ParkKey(index, "CashierSpeedLV"), 0);
  mKeyPriceMultiLV = std::make_unique<Pebblekit::IntCfgKey>(ParkKey(index, "PriceLV"), 0);
  mKeyPriceMultiVal = std::make_unique<Pebblekit::FloatCfgKey>(ParkKey(index, "PriceVal"), 1.0f);
  mKeyOpenBox = std::make_unique<Pebblekit::BoolCfgKey>(ParkKey(index, "OpenBox"), false);
  for (const ProducerType producerType : refFactory.ProducerTypes) {
    // A repeated type is skipped because blocks are looked up by type, and setting it again would
    // put a second record in the place of the first.
    if (mProducerBlocks_.Contains(producerType)) {
      engine::Log::Error(engine::Culture::Format("Fac_{0}: block {1} is listed twice; the second is ignored", index,
                                                 engine::EnumName(producerType)));
      continue;
    }
    mProducerBlocks_.Set(producerType, std::make_unique<ProducerBlockInfo>(*this, producerType));
  }
  for (const int id : mKeyProducerIDList->Val()) mProducers_.push_back(std::make_unique<ProducerInfo>(*this, id));
  mKeyRobotIDList = std::make_unique<Pebblekit::IntListCfgKey>(ParkKey(index, "RobotIDs"), std::vector<int>{});
  for (const int id : mKeyRobotIDList->Val()) {
    auto robot = std::make_unique<RobotInfo>(*this, id);
    // The flag is worked out again on load instead of being read from a key. The first saved ID is
    // the attendant that Init creates first, which matches the rule in OnSuccessGenRobot.
    robot->mIsFirstCashier = mRobots_.Empty();
    mRobots_.Set(id, std::move(robot));
  }
}

void FactoryInfo::Init() {
  mKeyUnlocked->SetVal(true);
  // The attendant has to come before the visitors: its summon level is then 1, which marks it as
  // the first cashier. Created after a visitor it would see level 2 and no agent would get the
  // mark. A new park leaves these three calls at level 3.
  OnSuccessGenRobot(RobotType::Cashier, true);
  OnSuccessGenRobot(RobotType::Customer, true);
  OnSuccessGenRobot(RobotType::Customer, true);
  DataMgr::ReportFactoryUnlock(mRefFactoryID());
  IVaultReads& vaults = ParkSeams::Vaults();
  if (vaults.IsEnabled() && vaults.IsUnlocked(VaultType::StartingCoinMulti)) {
    // An effect value of 3 gives 3 x 5 = 15 start coins.
    const float startCoins = vaults.mEffectVal(VaultType::StartingCoinMulti) * static_cast<float>(kStartCoins);
    mCoinBean_->ForceSetMoney(static_cast<double>(startCoins));
  } else {
    mCoinBean_->ForceSetMoney(kStartCoins);
  }
  if (mRefFactoryID() == 1) ParkSeams::Shop().SetFreeNum(1, 1);
}

bool FactoryInfo::mIsCompleted() {
  const int maxLevel = mMaxBlockLV();
  // A park that lists no block counts as completed, since all_of is true for an empty range.
  return std::all_of(mProducerBlocks_.begin(), mProducerBlocks_.end(),
                     [maxLevel](const auto& block) { return block.second->mLevel() >= maxLevel; });
}

float FactoryInfo::mSpeedMulti() const {
  const DataMgr* dataMgr = DataMgr::Instance();
  const float touchSpeed = dataMgr ? dataMgr->mTouchSpeed : 1.0f;
  // The two factors add their gains instead of multiplying: boost 2 and touch 1.5 give 2.5, while
  // boost 3 and touch 2 give 4 and are cut to 3. Without a DataMgr the touch speed is 1 and adds
  // nothing.
  return std::min(3.0f, ParkSeams::Boosts().GetBoostSpeedMul() + touchSpeed - 1.0f);
}

double FactoryInfo::IncomeBasePerSec() {
  double income = 0.0;
  for (const auto& seat : mProducers_) {
    ProducerBlockInfo* block = seat->mProducerBlockInfo();
    if (!block || !seat->mIsUnlocked()) continue;
    // A seat with price 100 and a ride of 4 seconds adds 100 / 4 x 0.5 = 12.5 per second.
    income += block->UnitPrice() / static_cast<double>(block->ProduceSecs()) * 0.5;
  }
  return income;
}

double FactoryInfo::mTipVal() {
  // The tip is five seconds of income at the present speed, so boosts raise it too: base income 10
  // at speed 2 gives 100, and a vault value of 1.5 makes it 150.
  double tip = IncomePerSec() * 5.0;
  IVaultReads& vaults = ParkSeams::Vaults();
  if (vaults.IsEnabled() && vaults.IsUnlocked(VaultType::TipMulti)) {
    tip *= static_cast<double>(vaults.mEffectShowVal(VaultType::TipMulti));
  }
  return tip;
}

float FactoryInfo::mCashierQuerySecs() {
  // Levels above 5 shorten nothing further. With a base of 3 seconds and 0.4 per level, level 7
  // counts as 5 and leaves 1 second.
  return GameLaunch::QuerySecs() -
         GameLaunch::QuerySecsByLV() * static_cast<float>(std::min(5, mCashierSpeedLevel()));
}

ProducerBlockInfo* FactoryInfo::BlockOfType(ProducerType producerType) {
  auto* block = mProducerBlocks_.Find(producerType);
  return block ? block->get() : nullptr;
}

bool FactoryInfo::IsBlockShow(ProducerType producerType) {
  for (const auto& [type, block] : mProducerBlocks_) {
    // The order is the numeric value of the enum. The block's own state is not looked at, so the
    // lowest type always shows.
    if (static_cast<int>(type) < static_cast<int>(producerType) && !block->mIsUnlocked()) return false;
  }
  return true;
}

ProducerInfo* FactoryInfo::ProducerInfoOfID(int id) {
  for (const auto& seat : mProducers_) {
    if (seat->mProducerID() == id) return seat.get();
  }
  return nullptr;
}

RobotInfo* FactoryInfo::RobotInfoOfID(int id) {
  auto* robot = mRobots_.Find(id);
  return robot ? robot->get() : nullptr;
}

RobotInfo* FactoryInfo::OnSuccessGenRobot(RobotType robotType, bool unlocked) {
  const int id = NewItemID();
  // Leaving before the summon level changes means a failed request alters no stored state.
  if (id == 0) return nullptr;
  mKeySummonLV->SetVal(mKeySummonLV->Val() + 1);
  auto created = std::make_unique<RobotInfo>(*this, id);
  RobotInfo& robot = *created;
  robot.SetRobotType(robotType);
  mRobots_.Set(id, std::move(created));
  AppendID(*mKeyRobotIDList, id);
  robot.SetUnlocked(unlocked);
  robot.mIsFirstCashier = robotType == RobotType::Cashier && mKeySummonLV->Val() == 1;
  engine::Log::Info(
      engine::Culture::Format("OnSuccessGenRobot robotType {0} robotInfo {1}", engine::EnumName(robotType), id));
  // The event carries only IDs, so it goes out after the record is stored and a listener can find
  // it with RobotInfoOfID.
  Pebblekit::EventManager::Broadcast(LGEventAddRobot(mRefFactoryID(), id));
  return &robot;
}

ProducerInfo* FactoryInfo::OnSuccessUpSummon(ProducerType producerType, bool unlocked, bool showRate) {
  const int id = NewItemID();
  if (id == 0) return nullptr;
  mKeySummonLV->SetVal(mKeySummonLV->Val() + 1);
  // The slot is taken before the new seat joins mProducers_, because TakeProducerPos scans that
  // list and would count the new seat as well once it has its type.
  const int pos = TakeProducerPos(producerType);
  mProducers_.push_back(std::make_unique<ProducerInfo>(*this, id));
  ProducerInfo& seat = *mProducers_.back();
  seat.ResetData(producerType);
  AppendID(*mKeyProducerIDList, id);
  seat.SetProducerPos(pos);
  seat.SetUnlocked(unlocked);
  engine::Log::Info(engine::Culture::Format("OnSuccessUpSummon ProducerType {0} mProducerID:{1}, mProducerPos:{2}",
                                            engine::EnumName(producerType), id, pos));
  Pebblekit::EventManager::Broadcast(LGEventAddProducer(mRefFactoryID(), id));
  // Slots start at 0, so position 1 is normally the second seat of its type in park 1.
  if (showRate && mRefFactoryID() == 1 && pos == 1) ParkSeams::Rate().TryShowRateWindow(true);
  return &seat;
}

int FactoryInfo::TakeProducerPos(ProducerType producerType) const {
  int pos = 0;
  for (const auto& seat : mProducers_) {
    // Gaps are not refilled: seats in slots 0 and 2 give 3.
    if (seat->mProducerType() == producerType) pos = std::max(pos, seat->mProducerPos() + 1);
  }
  return pos;
}

}  // namespace Tidewell
