/*
 * Turns the rows of the task table into one list of upgrade tasks per park at start, and answers
 * queries by scanning that park's list. Both the task and the park tables must be loaded before
 * Init, which checks each row against its park. Finished flags are read at each query, so a task
 * leaves the answers once it is marked finished and no list has to be rebuilt.
 */
#include "park/economy/MainTaskMgr.h"

#include <algorithm>

#include "engine/core/Culture.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Log.h"
#include "park/model/RefFactory.h"

namespace Tidewell {
namespace {

// Why a row cannot belong to its park; empty when it can.
std::string Unfit(const RefTask& task) {
  const auto* park = RefFactory::cacheMap.Find(task.FacID);
  if (!park) return engine::Culture::Format("park {0} does not exist", task.FacID);
  // Kinds without a target block need only an existing park.
  if (const auto block = MainTaskInfo::TargetBlock(task.TaskType)) {
    const auto& types = (*park)->ProducerTypes;
    if (std::find(types.begin(), types.end(), *block) == types.end()) {
      return engine::Culture::Format("park {0} lists no block {1}", task.FacID, engine::EnumName(*block));
    }
  }
  return {};
}

}  // namespace

void MainTaskMgr::Init() {
  for (const auto& [index, row] : RefTask::cacheMap) {
    if (const std::string why = Unfit(*row); !why.empty()) {
      engine::Log::Error(engine::Culture::Format("{0} row {1}: task {2} is dropped, {3}", RefTask::kTablePath,
                                                 row->line, index, why));
      continue;
    }
    mMainTaskInfos_[row->FacID].push_back(std::make_unique<MainTaskInfo>(*row));
  }
}

// The pointers are borrowed: the map owns the tasks and Clear destroys them.
std::vector<MainTaskInfo*> MainTaskMgr::TasksOfFacID(int facID) const {
  std::vector<MainTaskInfo*> tasks;
  const auto* list = mMainTaskInfos_.Find(facID);
  if (!list) return tasks;
  for (const auto& task : *list) {
    if (!task->mIsFinished()) tasks.push_back(task.get());
  }
  // Stability keeps table order among equals: costs 50, 20, 50 give 20, the first 50, the second
  // 50.
  std::stable_sort(tasks.begin(), tasks.end(), [](MainTaskInfo* a, MainTaskInfo* b) {
    return a->mRefTaskItem().Cost < b->mRefTaskItem().Cost;
  });
  return tasks;
}

MainTaskInfo* MainTaskMgr::FirstTaskOfFacID(int facID) const {
  const auto* list = mMainTaskInfos_.Find(facID);
  if (!list) return nullptr;
  // The cheapest unfinished task, the earliest of equals: the front of TasksOfFacID without building it.
  MainTaskInfo* first = nullptr;
  for (const auto& task : *list) {
    // The strict comparison keeps the earlier of two equal costs, in agreement with the stable
    // sort.
    if (!task->mIsFinished() && (!first || task->mRefTaskItem().Cost < first->mRefTaskItem().Cost)) first = task.get();
  }
  return first;
}

bool MainTaskMgr::IsFirstUnfinishedTask(int facID, int taskID) const {
  const MainTaskInfo* first = FirstTaskOfFacID(facID);
  return first && first->mRefTaskItem().Index == taskID;
}

}  // namespace Tidewell
