/*
 * Keeps the research states grouped by kind and answers sums, lists and counts by walking those
 * groups. Init must run after the RefUpgrade rows are loaded, and it fills the groups before the
 * boost maxima, which are sums over them. A level change is reported through OnItemLevelChange,
 * which tells the listeners and works the maxima out again.
 */
#include "features/research/UpgradeMgr.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "features/research/RefUpgrade.h"
#include "framework/events/EventManager.h"
#include "framework/singleton/SingletonRegistry.h"
#include "park/economy/BufferMgr.h"
#include "shell/events/FeatureEvents.h"

namespace {
constexpr float kSecsPerMinute = 60.0f;
}  // namespace

void UpgradeMgr::SwitchOn() {
  SingletonRegistry::Track(&UpgradeMgr::ResetSwitch);
  IsEnabled = true;
}

void UpgradeMgr::Init() {
  InitDic();
  ResetBoostMaxima();
  SwitchOn();
}

// Clearing destroys the old UpgradeInfo objects, so pointers taken earlier from GetTypeList or
// InfoOfIndex must not be used after this.
void UpgradeMgr::InitDic() {
  upgradeDic.Clear();
  for (const auto& [index, row] : RefUpgrade::cacheMap) {
    upgradeDic[row->UpgradeType].push_back(std::make_unique<UpgradeInfo>(*row));
  }
}

float UpgradeMgr::GetProfit(ProfitType type, int facID) const {
  float sum = 0.0f;
  for (const auto& [kind, list] : upgradeDic) {
    for (const auto& info : list) {
      const RefUpgrade& ref = *info->mRefUpgrade;
      // Park 0 counts everywhere. With bonuses of 0.1 in park 1, 0.2 in park 2 and 0.05 in park 0,
      // facID 1 gives 0.15 and facID 0 gives just 0.05.
      if ((ref.FactoryID == facID || ref.FactoryID == 0) && ref.ProfitType == type) sum += info->Profit();
    }
  }
  return sum;
}

std::vector<UpgradeInfo*> UpgradeMgr::GetTypeList(UpgradeType type, int curFacID) {
  engine::Log::Info(engine::Culture::Format("GetTypeList curFacID:{0}", curFacID));
  std::vector<UpgradeInfo*> list;
  auto* rows = upgradeDic.Find(type);
  if (!rows) return list;
  for (const auto& info : *rows) {
    // Common rows need an exact park match here, unlike in GetProfit and GetCanUpgradeCount, where
    // park 0 matches too.
    if (type == UpgradeType::Epic || info->mRefUpgrade->FactoryID == curFacID) list.push_back(info.get());
  }
  return list;
}

int UpgradeMgr::GetCanUpgradeCount(int facID) {
  int count = 0;
  for (auto& [kind, list] : upgradeDic) {
    for (const auto& info : list) {
      const int park = info->mRefUpgrade->FactoryID;
      if ((park == facID || park == 0) && info->CanUpgrade().mSuccess) ++count;
    }
  }
  return count;
}

UpgradeInfo* UpgradeMgr::InfoOfIndex(int index) {
  for (auto& [kind, list] : upgradeDic) {
    for (const auto& info : list) {
      if (info->mRefUpgrade->Index == index) return info.get();
    }
  }
  return nullptr;
}

void UpgradeMgr::OnItemLevelChange() {
  mSubject.Notify();
  Pebblekit::EventManager::Broadcast(LGEventResearchRefresh{});
  ResetBoostMaxima();
}

// Passes the whole bonus on each call, not the gain of the latest level. The table counts in
// minutes and the buffs in seconds: 1.5 minutes are passed as 90. Nothing happens while BufferMgr
// is switched off.
void UpgradeMgr::ResetBoostMaxima() const {
  if (Tidewell::BufferMgr* buffs = Tidewell::BufferMgr::IsEnabled ? Tidewell::BufferMgr::Instance() : nullptr) {
    buffs->ResetMaxBoostTimeByAdd(GetProfit(ProfitType::BoostTime, 0) * kSecsPerMinute);
    buffs->ResetMaxAutoCollectTimeByAdd(GetProfit(ProfitType::AutoCollectTime, 0) * kSecsPerMinute);
  }
}
