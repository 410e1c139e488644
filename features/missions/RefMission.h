#pragma once
// One row of the mission table: a goal, its target, its description format and its reward.

#include <string>
#include <string_view>

#include "features/missions/MissionType.h"
#include "framework/refdata/RefBase.h"
#include "monetisation/RewardTypes.h"

class RefMission : public RefBase {
 public:
  int MissionId = 0;
  // Non-zero: offered.
  int IsActive = 0;
  ::MissionType MissionType = ::MissionType::Null;
  int Condition = 0;
  // A format; {0} is the target as a short number.
  std::string Desc;
  ::RewardType RewardType = ::RewardType::Diamond;
  int RewardValue = 0;

  inline static RefDictionary<int, RefMission> cacheMap;

  std::string_view GetFirstKeyName() const override { return "MissionId"; }
  void LoadByLine(const TableRow& row, int rowLine) override;

  // The row, or null after the error "error RefMission key:" + id.
  static const RefMission* GetRef(int id);
  static void Reset() { cacheMap.Clear(); }
};
