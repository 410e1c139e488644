/*
 * Keeps the mission slots filled, moves their progress on game events and pays claims. Init
 * creates the stored counters, subscribes to the events and leaves the first fill to the next
 * tick. The event handlers then update a stored total, a slot's own count, or both: T_ goals take
 * over the total, C_ goals add the event's amount. A claim pays, empties the slot, refills empty
 * slots and then broadcasts the reward.
 */
#include "features/missions/MissionMgr.h"

#include <algorithm>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/events/EventManager.h"
#include "framework/routine/CoDelegator.h"
#include "framework/singleton/SingletonRegistry.h"
#include "framework/util/NumberCast.h"
#include "framework/util/Util.h"
#include "park/model/CoinMgr.h"
#include "park/model/FactoryMgr.h"
#include "shell/events/AdEvents.h"
#include "shell/events/AppEvents.h"
#include "shell/events/FeatureEvents.h"
#include "shell/events/FloorAndHeroEvents.h"
#include "shell/events/MoneyEvents.h"
#include "shell/events/ParkEvents.h"

using Pebblekit::EventManager;

namespace {

// An ad earned this soon after a click-count slot was filled does not count for it.
constexpr float kAdClickGraceSecs = 1.0f;

struct DynamicDraw {
  const char* desc;
  // The target's draw range; 0..0 for a fixed target of 1.
  int minD;
  int maxD;
  // Target = income x 60 x d instead of d.
  bool byIncome;
};

// Ranges are in the unit the goal counts in: minutes for C_PlayTime, minutes of income for the
// cash goals. With an income of 10 and a draw of 30, C_Earn asks for 10 x 60 x 30 = 18000.
DynamicDraw DrawOf(MissionType type) {
  switch (type) {
    case MissionType::C_Earn: return {"Earn {0} cash", 20, 50, true};
    case MissionType::C_Spend: return {"Spend {0} cash", 20, 50, true};
    case MissionType::C_KillEnemyCount: return {"Kill Enemy {0} times", 2, 4, false};
    case MissionType::C_KillBossCount: return {"Kill Boss", 0, 0, false};
    case MissionType::C_WinFloor: return {"Win for {0} times", 2, 4, false};
    case MissionType::C_MergeHeroTimes: return {"Merge for {0} times", 3, 5, false};
    case MissionType::C_PlayTime: return {"Play for {0}m", 3, 5, false};
    case MissionType::C_AdClickCount: return {"Click AD {0} Times", 3, 5, false};
    // C_AdClickMulti lands here, and so would a new type above DynamicMission until it gets its
    // own case.
    default: return {"Click Multi AD", 0, 0, false};
  }
}

// Turns a time reward into a cash amount at the given income. With income 2.5 and secs 8, TimeWarp
// gives 20 and TimeWarpMinutes 1200; other types ignore both and return other.
std::int32_t TimeReward(RewardType type, double income, double secs, std::int32_t other) {
  if (type == RewardType::TimeWarp) return SaturatingToInt(income * secs);
  if (type == RewardType::TimeWarpMinutes) return SaturatingToInt(income * secs * 60.0);
  return other;
}

bool Contains(const std::vector<MissionType>& types, MissionType type) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace

void MissionMgr::SwitchOn() {
  SingletonRegistry::Track(&MissionMgr::ResetSwitch);
  IsEnabled = true;
}

MissionMgr::~MissionMgr() { Subscribe(false); }

// The counters must exist before Subscribe, because the handlers use them without a null check.
// The type list must be ready before the deferred fill, which draws from it.
void MissionMgr::Init() {
  mKeyTotalEarn = std::make_unique<DoubleMT>("MissionMgr_TotalEarn");
  mKeyTotalSpend = std::make_unique<DoubleMT>("MissionMgr_TotalSpend");
  mKeyKillEnemyCount = std::make_unique<IntMT>("MissionMgr_KillEnemyCount");
  mKeyKillBossCount = std::make_unique<IntMT>("MissionMgr_KillBossCount");
  mKeyReachFac = std::make_unique<IntMT>("MissionMgr_ReachFac");
  mKeyReachFloor = std::make_unique<IntMT>("MissionMgr_ReachFloor");
  mKeyWinFloor = std::make_unique<IntMT>("MissionMgr_WinFloor");
  mKeySummonHeroTimes = std::make_unique<IntMT>("MissionMgr_SummonHeroTimes");
  mKeyMergeHeroTimes = std::make_unique<IntMT>("MissionMgr_MergeHeroTimes");
  mKeyUpgradeAttrTimes = std::make_unique<IntMT>("MissionMgr_UpgradeTimes");
  Subscribe(true);
  mRandomTypeList = mDynamicMissionTypeList();
  // Through the instance: a manager replaced before the next frame is not reached.
  Pebblekit::CoDelegator::NextTickCall([] {
    if (MissionMgr* mgr = MissionMgr::IsEnabled ? MissionMgr::Instance() : nullptr) mgr->InitMissionData();
  });
  SwitchOn();
}

// Both halves must list the same event and handler pairs; one present only in the first would
// still point at the manager after its destruction.
void MissionMgr::Subscribe(bool on) {
  if (on) {
    EventManager::AddListener<LGCoinChange>(this, &MissionMgr::OnCoinChange);
    EventManager::AddListener<LGEventKillEnemy>(this, &MissionMgr::OnKillEnemy);
    EventManager::AddListener<LGEventKillBoss>(this, &MissionMgr::OnKillBoss);
    EventManager::AddListener<LGPlayTimeChange>(this, &MissionMgr::OnPlayTimeChange);
    EventManager::AddListener<LGEventFactoryUnlock>(this, &MissionMgr::OnFactoryUnlock);
    EventManager::AddListener<LGEventFloorUnlock>(this, &MissionMgr::OnFloorUnlock);
    EventManager::AddListener<LGEventAddHero>(this, &MissionMgr::OnSummonHero);
    EventManager::AddListener<LGEventMergeHero>(this, &MissionMgr::OnMergeHero);
    EventManager::AddListener<LGEventUpgradeAttr>(this, &MissionMgr::OnUpgradeAttr);
    EventManager::AddListener<LGRVRewardUser>(this, &MissionMgr::OnFinishAdClickCount);
    return;
  }
  EventManager::RemoveListener<LGCoinChange>(this, &MissionMgr::OnCoinChange);
  EventManager::RemoveListener<LGEventKillEnemy>(this, &MissionMgr::OnKillEnemy);
  EventManager::RemoveListener<LGEventKillBoss>(this, &MissionMgr::OnKillBoss);
  EventManager::RemoveListener<LGPlayTimeChange>(this, &MissionMgr::OnPlayTimeChange);
  EventManager::RemoveListener<LGEventFactoryUnlock>(this, &MissionMgr::OnFactoryUnlock);
  EventManager::RemoveListener<LGEventFloorUnlock>(this, &MissionMgr::OnFloorUnlock);
  EventManager::RemoveListener<LGEventAddHero>(this, &MissionMgr::OnSummonHero);
  EventManager::RemoveListener<LGEventMergeHero>(this, &MissionMgr::OnMergeHero);
  EventManager::RemoveListener<LGEventUpgradeAttr>(this, &MissionMgr::OnUpgradeAttr);
  EventManager::RemoveListener<LGRVRewardUser>(this, &MissionMgr::OnFinishAdClickCount);
}

void MissionMgr::InitMissionData() {
  // A second run would rebuild mCurMissionList and destroy the MissionInfo objects that others
  // hold by pointer.
  if (loaded_) return;
  loaded_ = true;
  mMissionDataList.clear();
  // FillMissionInfo takes the first match, so the order kept here is the order in which missions
  // are offered.
  for (const auto& [id, row] : RefMission::cacheMap) {
    if (row->IsActive != 0) mMissionDataList.push_back(std::make_unique<MissionData>(*row));
  }
  mCurMissionList.clear();
  for (int slot = 0; slot < mMissionCfg.mMaxMissionCount; ++slot) {
    auto info = std::make_unique<MissionInfo>(slot);
    // A slot that already has a type once constructed keeps its mission.
    if (info->mMissionType() == MissionType::Null) FillMissionInfo(*info);
    mCurMissionList.push_back(std::move(info));
  }
  RefreshMissionTip();
  EventManager::Broadcast(LGEventMissionLoaded());
}

// The pointers belong to mCurMissionList. A claim refills the slot in place, so a kept pointer may
// later show another mission.
std::vector<MissionInfo*> MissionMgr::mActivedMissionList() const {
  std::vector<MissionInfo*> list;
  for (const auto& info : mCurMissionList) {
    if (info->mMissionType() != MissionType::Null) list.push_back(info.get());
  }
  return list;
}

MissionInfo* MissionMgr::mActivedFirstMission() const {
  MissionInfo* first = nullptr;
  for (MissionInfo* info : mActivedMissionList()) {
    if (!first || info->mKeyMissionID.Val() < first->mKeyMissionID.Val()) first = info;
  }
  return first;
}

std::vector<MissionType> MissionMgr::mCurMissionTypes() const {
  std::vector<MissionType> types;
  for (const auto& info : mCurMissionList) types.push_back(info->mMissionType());
  return types;
}

std::vector<MissionType> MissionMgr::mDynamicMissionTypeList() {
  std::vector<MissionType> types;
  const auto& table = engine::EnumTableFor<MissionType>();
  for (std::size_t i = 0; i < table.Count(); ++i) {
    // The marker itself is left out: with DynamicMission at 100, the list runs from C_Earn at 101
    // to C_AdClickMulti at 109.
    if (static_cast<int>(table.ValueAt(i)) > static_cast<int>(MissionType::DynamicMission)) {
      types.push_back(table.ValueAt(i));
    }
  }
  return types;
}

// Takes the first Idle table mission whose type no listed slot holds, and only without one tries a
// generated mission, if the config allows it. Failing that, an empty slot stays empty until the
// next claim tries again.
void MissionMgr::FillMissionInfo(MissionInfo& info) {
  const std::vector<MissionType> taken = mCurMissionTypes();
  MissionData* found = nullptr;
  for (const auto& data : mMissionDataList) {
    if (data->MissionState() == MissionState::Idle && !Contains(taken, data->refMission.MissionType)) {
      found = data.get();
      break;
    }
  }
  const double income = Tidewell::FactoryMgr::Instance().IncomeBasePerSec();
  if (found) {
    engine::Log::Info(engine::Culture::Format("FillMissionInfo MissionIndex:{0},MissionId:{1}", info.MissionIndex,
                                              found->refMission.MissionId));
    // Doing takes it out of the Idle search, so no other slot is given the same table mission.
    found->SetMissionState(MissionState::Doing);
    info.SetData(*found);
    const RefMission& row = found->refMission;
    // Set after SetData so the converted amount stands. For TimeWarpMinutes with RewardValue 5 and
    // income 4 that is 4 x 5 x 60 = 1200; a Diamond reward keeps the 5. Later income changes do
    // not alter it.
    info.mKeyReward.SetVal(TimeReward(row.RewardType, income, row.RewardValue, row.RewardValue));
  } else {
    engine::Log::Info(engine::Culture::Format("FillMissionInfo MissionIndex:{0}, with null", info.MissionIndex));
    if (!mMissionCfg.mUseDynamicMission || !FillDynamic(info, taken, income)) return;
  }
  // A T_ goal compares a stored total, so it may start with progress made before this fill.
  UpdateDataByGlobal(&info);
}

bool MissionMgr::FillDynamic(MissionInfo& info, const std::vector<MissionType>& taken, double income) {
  std::vector<MissionType> candidates;
  for (MissionType type : mRandomTypeList) {
    // With no income the target, income x 60 x d, would be 0, so both cash goals are left out.
    if (income == 0.0 && (type == MissionType::C_Earn || type == MissionType::C_Spend)) continue;
    if (!Contains(taken, type)) candidates.push_back(type);
  }
  if (candidates.empty()) {
    engine::Log::Warning("not find mission");
    return false;
  }
  const auto count = static_cast<std::int32_t>(candidates.size());
  // Relies on Range leaving out its upper bound, since count is one past the last index.
  const MissionType type = candidates[static_cast<std::size_t>(engine::Random::Range(0, count))];
  engine::Log::Info(engine::Culture::Format("FillMissionInfo type:{0}", engine::EnumName(type)));
  const DynamicDraw draw = DrawOf(type);
  double target = 1.0;
  if (draw.maxD > 0) {
    const int d = Util::RangeWithMax(draw.minD, draw.maxD);
    target = draw.byIncome ? income * 60.0 * d : d;
  }
  const int r = Util::RangeWithMax(6, 10);
  const RewardType rewardType = mMissionCfg.mDefaultRewardType;
  // r serves twice: as the time when no fixed one is configured, and as the plain amount for
  // rewards that are not time based. For r = 8 and income 2, TimeWarp pays 16, TimeWarpMinutes 960
  // and Diamond 8.
  const double secs = mMissionCfg.mUserFixedTimeReward ? static_cast<double>(mMissionCfg.mDynamicCoinRewardVal) : r;
  info.SetData(type, target, TimeReward(rewardType, income, secs, r), rewardType, draw.desc);
  return true;
}

// Null is accepted because the handlers pass the result of MissionInfoByType straight in. The
// hooks can run on progress events too, not just at a fill.
void MissionMgr::UpdateDataByGlobal(MissionInfo* info) {
  if (!info) return;
  if (mMissionCfg.OnFillMission) mMissionCfg.OnFillMission(*info);
  switch (info->mMissionType()) {
    case MissionType::T_ReachFactory: mKeyReachFac->ProcessMission(info); break;
    case MissionType::T_ReachFloor: mKeyReachFloor->ProcessMission(info); break;
    case MissionType::T_WinFloor: mKeyWinFloor->ProcessMission(info); break;
    case MissionType::T_SummonHeroTimes: mKeySummonHeroTimes->ProcessMission(info); break;
    case MissionType::T_MergeHeroTimes: mKeyMergeHeroTimes->ProcessMission(info); break;
    case MissionType::T_UpgradeAttrTimes: mKeyUpgradeAttrTimes->ProcessMission(info); break;
    case MissionType::T_Earn: mKeyTotalEarn->ProcessMission(info); break;
    case MissionType::T_Spend: mKeyTotalSpend->ProcessMission(info); break;
    default:
      if (mMissionCfg.OnUpdateDataByGlobal) mMissionCfg.OnUpdateDataByGlobal(*info);
      break;
  }
}

MissionInfo* MissionMgr::MissionInfoByType(MissionType type) const {
  for (const auto& info : mCurMissionList) {
    if (info->mMissionType() == type) return info.get();
  }
  return nullptr;
}

MissionData* MissionMgr::GetMissionData(int missionID) const {
  for (const auto& data : mMissionDataList) {
    if (data->refMission.MissionId == missionID) return data.get();
  }
  return nullptr;
}

// Broadcasts only when the count has changed. CompleteCount starts at 0, so a load with nothing to
// claim sends no hint.
void MissionMgr::RefreshMissionTip() {
  int count = 0;
  for (const auto& info : mCurMissionList) {
    if (info->CanComplete().mSuccess) ++count;
  }
  if (count == CompleteCount) return;
  CompleteCount = count;
  EventManager::Broadcast(LGMissionHint(count));
}

void MissionMgr::OnCompleteMission(MissionInfo& info) {
  if (!info.CanComplete().mSuccess) {
    engine::Log::Warning(engine::Culture::Format("OnCompleteMission slot {0} is not claimable", info.MissionIndex));
    return;
  }
  if (MissionData* data = GetMissionData(info.mKeyMissionID.Val())) data->Complete();
  const double reward = info.mKeyReward.Val();
  if (Tidewell::CoinMgr* coins = Tidewell::CoinMgr::Instance()) {
    switch (info.mKeyRewardType.Val()) {
      case RewardType::Diamond: coins->AddDiamond(reward); break;
      // Time rewards were turned into cash at the fill, so they are paid like Coin.
      case RewardType::TimeWarp:
      case RewardType::TimeWarpMinutes:
      case RewardType::Coin: coins->AddCoin(reward); break;
      case RewardType::BizPoint: coins->AddBiz(reward); break;
      default: break;
    }
  }
  info.Reset();
  // Every slot is visited, not just the claimed one, so a slot left empty by an earlier failed
  // fill gets another try.
  for (const auto& slot : mCurMissionList) {
    if (slot->mMissionType() == MissionType::Null) FillMissionInfo(*slot);
  }
  // The refill comes first, so the count includes the new mission, and listeners to
  // LGMissionReward find it already in the slot.
  RefreshMissionTip();
  EventManager::Broadcast(LGMissionReward(info.MissionIndex));
}

void MissionMgr::CompleteMission(int index) {
  engine::Log::Info("OnCompleteMission " + engine::Culture::FormatInt(index));
  if (index < 0 || static_cast<std::size_t>(index) >= mCurMissionList.size()) return;
  CompleteMission(mCurMissionList[static_cast<std::size_t>(index)].get());
}

void MissionMgr::CompleteMission(MissionInfo* info) {
  if (info && info->CanComplete().mSuccess) OnCompleteMission(*info);
}

// Nothing is kept when no slot runs the type, which is why C_ goals count only from their fill.
void MissionMgr::IncSlot(MissionType type, double val) const {
  if (MissionInfo* info = MissionInfoByType(type)) info->IncData(val);
}

// The sign picks the side: +250 counts as earned, -250 as 250 spent, and 0 adds nothing. The total
// is raised before UpdateDataByGlobal, which brings the T_ slot up to it.
void MissionMgr::OnCoinChange(const LGCoinChange& evt) {
  if (evt.mChangeVal > 0.0) {
    IncSlot(MissionType::C_Earn, evt.mChangeVal);
    mKeyTotalEarn->IncData(evt.mChangeVal);
    UpdateDataByGlobal(MissionInfoByType(MissionType::T_Earn));
  } else {
    IncSlot(MissionType::C_Spend, -evt.mChangeVal);
    mKeyTotalSpend->IncData(-evt.mChangeVal);
    UpdateDataByGlobal(MissionInfoByType(MissionType::T_Spend));
  }
}

// Calls ProcessMission directly because UpdateDataByGlobal has no case for the kill totals;
// OnKillBoss does the same.
void MissionMgr::OnKillEnemy(const LGEventKillEnemy& evt) {
  mKeyKillEnemyCount->IncData(evt.mNum);
  mKeyKillEnemyCount->ProcessMission(MissionInfoByType(MissionType::T_KillEnemyCount));
  IncSlot(MissionType::C_KillEnemyCount, evt.mNum);
}

void MissionMgr::OnKillBoss(const LGEventKillBoss& /*evt*/) {
  mKeyKillBossCount->IncData(1);
  mKeyKillBossCount->ProcessMission(MissionInfoByType(MissionType::T_KillBossCount));
  IncSlot(MissionType::C_KillBossCount, 1.0);
}

// The goal counts minutes, so a change of 90 seconds adds 1.5.
void MissionMgr::OnPlayTimeChange(const LGPlayTimeChange& evt) { IncSlot(MissionType::C_PlayTime, evt.mChangeVal / 60.0); }

// The ID itself is the progress, so it replaces the stored value instead of adding to it.
void MissionMgr::OnFactoryUnlock(const LGEventFactoryUnlock& evt) {
  mKeyReachFac->SetData(evt.mFactoryID);
  UpdateDataByGlobal(MissionInfoByType(MissionType::T_ReachFactory));
}

void MissionMgr::OnFloorUnlock(const LGEventFloorUnlock& evt) {
  mKeyReachFloor->SetData(evt.mFloorID);
  UpdateDataByGlobal(MissionInfoByType(MissionType::T_ReachFloor));
  mKeyWinFloor->IncData(1);
  UpdateDataByGlobal(MissionInfoByType(MissionType::T_WinFloor));
  IncSlot(MissionType::C_WinFloor, 1.0);
}

void MissionMgr::OnSummonHero(const LGEventAddHero& /*evt*/) {
  mKeySummonHeroTimes->IncData(1);
  UpdateDataByGlobal(MissionInfoByType(MissionType::T_SummonHeroTimes));
}

void MissionMgr::OnMergeHero(const LGEventMergeHero& /*evt*/) {
  engine::Log::Info("MissionMgrOnMergeHero");
  IncSlot(MissionType::C_MergeHeroTimes, 1.0);
  mKeyMergeHeroTimes->IncData(1);
  UpdateDataByGlobal(MissionInfoByType(MissionType::T_MergeHeroTimes));
}

void MissionMgr::OnUpgradeAttr(const LGEventUpgradeAttr& /*evt*/) {
  mKeyUpgradeAttrTimes->IncData(1);
  UpdateDataByGlobal(MissionInfoByType(MissionType::T_UpgradeAttrTimes));
}

// One ad can advance two slots: outside the grace time it counts for C_AdClickCount, and a
// CommonAD_Multi one also counts for C_AdClickMulti, where no grace time applies.
void MissionMgr::OnFinishAdClickCount(const LGRVRewardUser& evt) {
  if (MissionInfo* info = MissionInfoByType(MissionType::C_AdClickCount)) {
    if (!info->mIsLimitedIn(kAdClickGraceSecs)) info->IncData(1.0);
  }
  if (evt.mRewardType.Is(CommonAdType::CommonAD_Multi)) IncSlot(MissionType::C_AdClickMulti, 1.0);
}
