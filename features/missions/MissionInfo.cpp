/*
 * Keeps a slot's mission in stored keys whose names contain the slot number. Both SetData
 * overloads overwrite all of these keys; IncData and ResetData change only the progress and then
 * announce it through Changed. CanComplete and mProgress work out their answers from the stored
 * progress and target on each call.
 */
#include "features/missions/MissionInfo.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "features/missions/MissionData.h"
#include "features/missions/MissionMgr.h"
#include "framework/events/EventManager.h"
#include "shell/events/FeatureEvents.h"

namespace {
std::string SlotKey(std::string_view pattern, int index) { return engine::Culture::Format(pattern, index); }
}  // namespace

MissionInfo::MissionInfo(int missionIndex)
    : MissionIndex(missionIndex),
      mKeyMissionID(SlotKey("MissionInfo_{0}_ID", missionIndex), kDynamicMissionID),
      mKeyData(SlotKey("MissionInfo_{0}_Data", missionIndex), 0.0),
      mKeyTarget(SlotKey("MissionInfo_{0}_Target", missionIndex), 0.0),
      mKeyReward(SlotKey("MissionInfo_{0}_Reward", missionIndex), 0),
      mKeyRewardType(SlotKey("MissionInfo_{0}_RewardType", missionIndex), RewardType::Diamond),
      mKeyDesc(SlotKey("MissionInfo_{0}_Desc", missionIndex), ""),
      mKeyType(SlotKey("MissionInfo_{0}_Type", missionIndex), MissionType::Null) {}

void MissionInfo::SetData(MissionData& data) {
  const RefMission& row = data.refMission;
  // The new mission must not inherit the old count. Neither overload calls Changed, so filling a
  // slot sends no LGMissionChange.
  mKeyData.SetVal(0.0);
  mKeyMissionID.SetVal(row.MissionId);
  mKeyTarget.SetVal(row.Condition);
  mKeyReward.SetVal(row.RewardValue);
  mKeyRewardType.SetVal(row.RewardType);
  mKeyDesc.SetVal(row.Desc);
  mKeyType.SetVal(row.MissionType);
  mMissionBornTime = static_cast<float>(engine::Time::elapsed());
  // A list row remembers this number when it is bound and ignores a claim click once it differs.
  ++mFillCount;
}

void MissionInfo::SetData(MissionType type, double target, std::int32_t reward, RewardType rewardType,
                          const std::string& desc) {
  engine::Log::Info(engine::Culture::Format("Mission setData target {0}", target));
  mKeyData.SetVal(0.0);
  mKeyMissionID.SetVal(kDynamicMissionID);
  mKeyTarget.SetVal(target);
  mKeyReward.SetVal(reward);
  mKeyRewardType.SetVal(rewardType);
  mKeyDesc.SetVal(desc);
  mKeyType.SetVal(type);
  mMissionBornTime = static_cast<float>(engine::Time::elapsed());
  ++mFillCount;
}

void MissionInfo::IncData(double val) {
  // The sum is not capped, so progress can run past the target.
  mKeyData.SetVal(mKeyData.Val() + val);
  Changed();
}

void MissionInfo::ResetData(double val) {
  mKeyData.SetVal(val);
  Changed();
}

void MissionInfo::Changed() {
  // Sent after the new value is stored, so listeners that read the slot see the changed progress.
  Pebblekit::EventManager::Broadcast(LGMissionChange(MissionIndex));
  if (MissionMgr::IsEnabled) {
    if (MissionMgr* mgr = MissionMgr::Instance()) mgr->RefreshMissionTip();
  }
}

Pebblekit::CheckResult MissionInfo::CanComplete() {
  const double target = mKeyTarget.Val();
  // The test for a target above 0 keeps a slot holding 0 of 0 from counting as complete.
  return mKeyData.Val() >= target && target > 0.0 ? Pebblekit::CheckResult::DefaultSuccess
                                                  : Pebblekit::CheckResult::DefaultFail;
}

float MissionInfo::mProgress() {
  const double target = mKeyTarget.Val();
  if (!(target > 0.0)) return 0.0f;
  // Not limited to 1: progress 15 with target 10 gives 1.5.
  return static_cast<float>(mKeyData.Val()) / static_cast<float>(target);
}

bool MissionInfo::mIsLimitedIn(float secs) const {
  // Born at 100 with secs 30, this is true up to, but not including, 130.
  return static_cast<float>(engine::Time::elapsed()) < mMissionBornTime + secs;
}
