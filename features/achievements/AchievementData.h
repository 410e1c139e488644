#pragma once
// One achievement: its table row and its stored count and state.

#include <cstdint>
#include <memory>

#include "features/achievements/AchievementState.h"
#include "features/achievements/RefAchievement.h"
#include "framework/prefs/EnumCfgKey.h"
#include "framework/prefs/IntCfgKey.h"

class AchievementData {
 public:
  // Reads the stored keys; a stored state that names no member stays the zero value and is written back
  // as "0".
  explicit AchievementData(const RefAchievement& row);

  const RefAchievement& mRefAchievement;

  int mAchievementID() const { return mRefAchievement.Index; }
  AchievementState mState() { return _mState->Val(); }
  void SetState(AchievementState state) { _mState->SetVal(state); }
  std::int32_t mCurValue() { return _mCurValue->Val(); }
  void SetCurValue(std::int32_t value) { _mCurValue->SetVal(value); }
  // The target.
  int mCondition() const { return mRefAchievement.Target(); }
  // The count over the target; a target of 0 or less gives 1 when claimable or claimed, else 0.
  float mProgress();
  bool mCanComplete();

  // Counts `value` for a product on `floorID`; raises LGAchievementCanComplete when it just became
  // claimable.
  void AddValue(int floorID, int value);
  // The claim: only when claimable.
  void Complete();

 private:
  std::unique_ptr<Pebblekit::EnumCfgKey<AchievementState>> _mState;
  std::unique_ptr<Pebblekit::IntCfgKey> _mCurValue;
};
