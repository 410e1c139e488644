/*
 * Builds a FactoryInfo for each table row and answers for the current park through its stored ID,
 * which is read again on each call. Init has to run first because it creates that key. Both unlock
 * paths check, pay and then initialise the park; the next-park path also moves the stored ID.
 * FactoryChange goes out last, so its receivers see the finished state.
 */
#include "park/model/FactoryDataMgr.h"

#include <algorithm>
#include <limits>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "framework/events/EventManager.h"
#include "framework/events/Send.h"
#include "park/model/ParkSeams.h"
#include "park/model/Wallet.h"
#include "shell/ScriptLocalization.h"
#include "shell/events/BoostEvents.h"
#include "ui/toast/MsgTipWindow.h"

using Pebblekit::CheckResult;
using Pebblekit::CheckStatus;

namespace Tidewell {

void FactoryDataMgr::Init() {
  for (const auto& [index, row] : RefFactory::cacheMap) {
    mFactoryDic_[index] = std::make_unique<FactoryInfo>(*row);
    engine::Log::Info(engine::Culture::Format("InitDic item.Key {0} ", index));
  }
  MaxFactoryID = 0;
  for (const auto& [index, row] : RefFactory::cacheMap) MaxFactoryID = std::max(MaxFactoryID, index);
  MinFactoryID = 1;
  mKeyCurFacID = std::make_unique<Pebblekit::IntCfgKey>("Fac_CurFacID", 1);
  // The upper bound is applied before the lower one, so the ID never ends below 1. With an empty
  // table a stored 3 becomes 0 and then 1, and the lookup below finds no park and logs the error.
  mKeyCurFacID->SetVal(std::min(mKeyCurFacID->Val(), MaxFactoryID));
  mKeyCurFacID->SetVal(std::max(mKeyCurFacID->Val(), MinFactoryID));
  Pebblekit::EventManager::AddListener(this, &FactoryDataMgr::OnSummonHeroByAD);
  ParkSeams::Fly().SetCheckAddHero([] { return false; });
  FactoryInfo* current = CurFactoryInfo();
  if (!current) {
    engine::Log::Error(engine::Culture::Format("FactoryDataMgr: the park table has no park {0}", mCurFacID()));
  } else if (!current->mIsUnlock()) {
    engine::Log::Info("Init Fac Data");
    // Only a locked park is initialised here: FactoryInfo::Init resets the coins and adds three
    // agents, so running it at each start would wipe saved progress.
    current->Init();
  }
}

FactoryInfo* FactoryDataMgr::FactoryOfID(int id) {
  if (id < MinFactoryID || id > MaxFactoryID) return nullptr;
  const auto found = mFactoryDic_.find(id);
  return found == mFactoryDic_.end() ? nullptr : found->second.get();
}

CheckResult FactoryDataMgr::CanEnterNextWorld() {
  FactoryInfo* next = FactoryOfID(mCurFacID() + 1);
  if (!next) return CheckResult::BuildFail(CheckStatus::Fail_MAX);
  if (next->mIsUnlock()) return CheckResult::BuildFail(CheckStatus::Fail_Unlocked);
  FactoryInfo* current = CurFactoryInfo();
  if (!current || !current->mIsCompleted()) return CheckResult::BuildFail(CheckStatus::Fail_InvalidCondition);
  // Coins equal to the cost are enough: 500 coins pay for a park that costs 500.
  if (Wallet::Coins() < next->mUnlockCost()) return CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough);
  return CheckResult::DefaultSuccess;
}

double FactoryDataMgr::UnlockCostOfNext() {
  FactoryInfo* next = FactoryOfID(mCurFacID() + 1);
  return next ? next->mUnlockCost() : std::numeric_limits<double>::max();
}

void FactoryDataMgr::UnlockNextAndEnter() {
  if (!CanEnterNextWorld().mSuccess) return;
  // The payment comes before the stored ID moves, because mCoinBean answers with the current
  // park's wallet and UnlockCostOfNext counts from the current ID. After the switch both would
  // refer to a different park.
  Wallet::AddCoin(-UnlockCostOfNext());
  FactoryOfID(mCurFacID() + 1)->Init();
  mKeyCurFacID->SetVal(mCurFacID() + 1);
  Pebblekit::Send::SendMsg(Pebblekit::SendType::FactoryChange, {});
}

double FactoryDataMgr::IncomeBasePerSec() {
  FactoryInfo* current = CurFactoryInfo();
  return current ? current->IncomeBasePerSec() : 0.0;
}

double FactoryDataMgr::IncomePerSec() {
  FactoryInfo* current = CurFactoryInfo();
  return current ? current->IncomePerSec() : 0.0;
}

CoinBean* FactoryDataMgr::mCoinBean() {
  FactoryInfo* current = CurFactoryInfo();
  return current ? &current->mCoinBean() : nullptr;
}

bool FactoryDataMgr::mCanUnlock() { return CanUnlockByGlobal(mCurFacID()).mSuccess; }

bool FactoryDataMgr::UnlockCurWorld() {
  if (!TryUnlockByGlobal(mCurFacID())) return false;
  Pebblekit::Send::SendMsg(Pebblekit::SendType::FactoryChange, {});
  return true;
}

CheckResult FactoryDataMgr::CanUnlockByGlobal(int id) {
  FactoryInfo* park = FactoryOfID(id);
  if (!park || park->mIsUnlock()) return CheckResult::DefaultFail;
  if (UnlockCost(id) > Wallet::Coins()) return CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough);
  return CheckResult::DefaultSuccess;
}

bool FactoryDataMgr::TryUnlockByGlobal(int id) {
  if (!CanUnlockByGlobal(id).mSuccess) {
    MsgTipWindow::Show(ScriptLocalization::Msg_CheckFailed());
    return false;
  }
  Wallet::AddCoin(-UnlockCost(id));
  FactoryOfID(id)->Init();
  return true;
}

double FactoryDataMgr::UnlockCost(int id) {
  FactoryInfo* park = FactoryOfID(id);
  // The largest double makes an unknown park compare as unaffordable against an ordinary balance.
  return park ? park->mUnlockCost() : std::numeric_limits<double>::max();
}

}  // namespace Tidewell
