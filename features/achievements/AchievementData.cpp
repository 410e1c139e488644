/*
 * Counts progress toward an achievement's target and moves it from Doing to Complete, with count
 * and state held under stored keys. AddValue raises the count until the achievement is claimable
 * and broadcasts that; Complete takes the claim and announces it. The keys contain row.Index, so a
 * changed index loses touch with the saved progress.
 */
#include "features/achievements/AchievementData.h"

#include <algorithm>
#include <limits>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "features/achievements/AchievementMgr.h"
#include "framework/events/EventManager.h"
#include "shell/events/FeatureEvents.h"

// Holds the row by reference, so the row must outlive this object.
AchievementData::AchievementData(const RefAchievement& row) : mRefAchievement(row) {
  _mState = std::make_unique<Pebblekit::EnumCfgKey<AchievementState>>(
      engine::Culture::Format("Achievement_{0}_State", row.Index), AchievementState::Doing);
  _mCurValue = std::make_unique<Pebblekit::IntCfgKey>(engine::Culture::Format("Achievement_{0}_CurValue", row.Index), 0);
  const AchievementState state = _mState->Val();
  if (state != AchievementState::Doing && state != AchievementState::Complete) {
    engine::Log::Error(engine::Culture::Format("Achievement {0} has no readable state; kept as 0", row.Index));
    _mState->Save();
  }
}

bool AchievementData::mCanComplete() { return mState() == AchievementState::Doing && mCurValue() >= mCondition(); }

float AchievementData::mProgress() {
  const int target = mCondition();
  if (target <= 0) return mState() == AchievementState::Complete || mCanComplete() ? 1.0f : 0.0f;
  return static_cast<float>(mCurValue()) / static_cast<float>(target);
}

void AchievementData::AddValue(int floorID, int value) {
  // A row with FloorID 0 counts products from every floor.
  if (mRefAchievement.FloorID != 0 && mRefAchievement.FloorID != floorID) return;
  // Counting stops once claimable, so the broadcast below is not repeated: with target 10 and
  // count 8, adding 5 stores 13 and broadcasts, and the next call returns here.
  if (mState() != AchievementState::Doing || mCanComplete()) return;
  // Summed in 64 bits so that it cannot overflow before the clamp.
  const std::int64_t sum = static_cast<std::int64_t>(mCurValue()) + value;
  SetCurValue(static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                                  std::numeric_limits<std::int32_t>::max())));
  if (mCanComplete()) Pebblekit::EventManager::Broadcast(LGAchievementCanComplete(mRefAchievement.FactoryID));
}

void AchievementData::Complete() {
  if (!mCanComplete()) return;
  // Set before anyone is told, so listeners read Complete and a second claim fails the check
  // above.
  SetState(AchievementState::Complete);
  if (AchievementMgr::IsEnabled) {
    if (AchievementMgr* mgr = AchievementMgr::Instance()) mgr->mSubject.Notify();
  }
  Pebblekit::EventManager::Broadcast(LGAchievementCompleted(mRefAchievement.FactoryID, mRefAchievement.Index));
}
