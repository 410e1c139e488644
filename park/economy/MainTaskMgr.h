#pragma once
// The park upgrade tasks of every park, grouped by park in table order, answered cheapest first.
// Rows naming a park that does not exist, or a block their park does not list, are dropped at start.

#include <memory>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/singleton/LogicSingleton.h"
#include "park/economy/MainTaskInfo.h"

namespace Tidewell {

class MainTaskMgr : public LogicSingleton<MainTaskMgr> {
 public:
  void Init() override;
  void Clear() { mMainTaskInfos_.Clear(); }

  const engine::OrderedMap<int, std::vector<std::unique_ptr<MainTaskInfo>>>& mMainTaskInfos() const {
    return mMainTaskInfos_;
  }
  // The park's unfinished tasks by ascending cost, equal costs in table order; empty for a park without
  // tasks.
  std::vector<MainTaskInfo*> TasksOfFacID(int facID) const;
  // The first of TasksOfFacID; null when none is left.
  MainTaskInfo* FirstTaskOfFacID(int facID) const;
  bool IsFirstUnfinishedTask(int facID, int taskID) const;

 private:
  engine::OrderedMap<int, std::vector<std::unique_ptr<MainTaskInfo>>> mMainTaskInfos_;
};

}  // namespace Tidewell
