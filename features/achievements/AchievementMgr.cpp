/*
 * Keeps one AchievementData per table row, grouped by park, and passes product events to the group
 * of the park named in the event. Init fills the dictionary before it subscribes, so the first
 * event handled already finds the groups. The profit, list and claimable-count queries read the
 * same dictionary, and a park without a group gives 0 or an empty list.
 */
#include "features/achievements/AchievementMgr.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "framework/events/EventManager.h"
#include "framework/singleton/SingletonRegistry.h"
#include "shell/events/FloorAndHeroEvents.h"

using Pebblekit::EventManager;

void AchievementMgr::SwitchOn() {
  SingletonRegistry::Track(&AchievementMgr::ResetSwitch);
  IsEnabled = true;
}

AchievementMgr::~AchievementMgr() { EventManager::RemoveListener<LGEventAddProduct>(this, &AchievementMgr::OnAddProduct); }

void AchievementMgr::Init() {
  InitDic();
  EventManager::AddListener<LGEventAddProduct>(this, &AchievementMgr::OnAddProduct);
  SwitchOn();
}

void AchievementMgr::InitDic() {
  // Clearing destroys the owned objects, so pointers obtained from GetDataList must not be kept
  // across another InitDic.
  mInfoDic.clear();
  for (const auto& [index, row] : RefAchievement::cacheMap) {
    mInfoDic[row->FactoryID].push_back(std::make_unique<AchievementData>(*row));
  }
}

void AchievementMgr::OnAddProduct(const LGEventAddProduct& evt) {
  const auto found = mInfoDic.find(evt.mFactoryID);
  if (found == mInfoDic.end()) return;
  // One event counts as one product. The floor goes along because a goal can be tied to a single
  // floor.
  for (const auto& data : found->second) data->AddValue(evt.mFloorID, 1);
}

float AchievementMgr::GetProfit(int facID) {
  float profit = 0.0f;
  const auto found = mInfoDic.find(facID);
  if (found == mInfoDic.end()) return profit;
  for (const auto& data : found->second) {
    // Bonuses add up as fractions: claimed ones of 0.05 and 0.1 give 0.15, and an unclaimed one
    // adds nothing.
    if (data->mState() == AchievementState::Complete) profit += data->mRefAchievement.Profit;
  }
  return profit;
}

std::vector<AchievementData*> AchievementMgr::GetDataList(int facID) {
  const auto found = mInfoDic.find(facID);
  engine::Log::Info(engine::Culture::Format("GetDataList facID {0} infoDic {1}", facID, mInfoDic.size()));
  std::vector<AchievementData*> list;
  if (found == mInfoDic.end()) return list;
  engine::Log::Info(engine::Culture::Format("GetDataList facID {0} dataList {1}", facID, found->second.size()));
  for (const auto& data : found->second) list.push_back(data.get());
  return list;
}

int AchievementMgr::GetCanCompleteCount(int facID) {
  int count = 0;
  const auto found = mInfoDic.find(facID);
  if (found == mInfoDic.end()) return count;
  for (const auto& data : found->second) {
    if (data->mCanComplete()) ++count;
  }
  return count;
}
