/*
 * Checks the park, task and vault tables, and optionally the launch settings, against the rules
 * the park code relies on. Each broken rule is logged and counted through one shared Problems
 * object, and checking goes on, so one run reports faults from all the tables. The highest park
 * index found in the first pass sets the range for the task and camera checks. A result of 0 means
 * that no rule was broken.
 */
#include "park/model/ParkDataCheck.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Culture.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Log.h"
#include "park/economy/MainTaskInfo.h"
#include "park/economy/RefTask.h"
#include "park/economy/RefVault.h"
#include "park/model/RefFactory.h"
#include "park/model/RefProducer.h"
#include "shell/GameLaunch.h"

namespace Tidewell {
namespace {

// Logging and counting happen together, so the returned count equals the number of error lines
// added here.
class Problems {
 public:
  void Add(const std::string& line) {
    engine::Log::Error(line);
    ++count_;
  }
  int Count() const { return count_; }

 private:
  int count_ = 0;
};

template <typename Row>
std::string Cell(const Row& row, std::string_view column) {
  // Row needs a static kTablePath and a line member; together with the column they lead a data
  // editor to the faulty cell.
  return engine::Culture::Format("{0} row {1} column {2}", Row::kTablePath, row.line, column);
}

void CheckRow(const RefFactory& row, Problems& problems) {
  for (std::size_t i = 0; i < row.ProducerTypes.size(); ++i) {
    // Each type has to equal its position, which rules out gaps and duplicates as well as a wrong
    // order. IsBlockShow depends on the same numeric order when it asks for the lower blocks.
    if (static_cast<std::size_t>(row.ProducerTypes[i]) != i) {
      problems.Add(Cell(row, "ProducerTypes") + ": the blocks must run A, B, C... in order from A");
      // One report is enough, since a single missing block shifts all those after it.
      break;
    }
  }
  // An empty list passes the order loop untouched, so it needs its own check.
  if (row.ProducerTypes.empty()) problems.Add(Cell(row, "ProducerTypes") + ": the park lists no block");
  for (const ProducerType producerType : row.ProducerTypes) {
    if (!RefProducer::GetRef(producerType)) {
      problems.Add(engine::Culture::Format("{0}: no row for block type {1}, listed in {2}", RefProducer::kTablePath,
                                           engine::EnumName(producerType), Cell(row, "ProducerTypes")));
    }
  }
  if (row.MaxBlockLV < 2) {
    problems.Add(engine::Culture::Format("{0}: {1} is below 2", Cell(row, "MaxBlockLV"), row.MaxBlockLV));
  }
  // The isfinite test is needed because NaN < 0 is false and NaN would otherwise pass.
  if (!std::isfinite(row.UnlockCost) || row.UnlockCost < 0.0f) {
    problems.Add(Cell(row, "UnlockCost") + ": " + engine::Culture::FormatFloat(row.UnlockCost) +
                 " is not a cost of 0 or more");
  }
}

bool IsPriceTask(TaskType taskType) {
  // The range test relies on UpPriceA to UpPriceE standing together in the enum; a member inserted
  // between them would count as a price task.
  return taskType == TaskType::UpTotalPrice || (taskType >= TaskType::UpPriceA && taskType <= TaskType::UpPriceE);
}

void CheckTask(const RefTask& task, Problems& problems) {
  const auto* park = RefFactory::cacheMap.Find(task.FacID);
  if (!park) {
    problems.Add(engine::Culture::Format("{0}: park {1} does not exist", Cell(task, "FacID"), task.FacID));
  } else if (const auto block = MainTaskInfo::TargetBlock(task.TaskType)) {
    const auto& types = (*park)->ProducerTypes;
    if (std::find(types.begin(), types.end(), *block) == types.end()) {
      problems.Add(engine::Culture::Format("{0}: park {1} lists no block {2}", Cell(task, "TaskType"), task.FacID,
                                           engine::EnumName(*block)));
    }
  }
  const bool adds = task.TaskType == TaskType::AddCustomer || task.TaskType == TaskType::AddCashier;
  // Adding tasks need at least 1 and price tasks at least 2: AddCashier with 0 and UpPriceA with 1
  // are both reported. Other task types accept any Val here.
  if ((adds && task.Val < 1) || (IsPriceTask(task.TaskType) && task.Val < 2)) {
    problems.Add(engine::Culture::Format("{0}: {1} is below {2}", Cell(task, "Val"), task.Val, adds ? 1 : 2));
  }
  if (!std::isfinite(task.Cost) || task.Cost < 0.0f) {
    problems.Add(Cell(task, "Cost") + ": " + engine::Culture::FormatFloat(task.Cost) + " is not a cost of 0 or more");
  }
}

void CheckTasks(int parks, Problems& problems) {
  for (const auto& [index, task] : RefTask::cacheMap) CheckTask(*task, problems);
  // This goes by park number and not by table row, so a number missing from the park table is also
  // reported here when no task names it.
  for (int park = 1; park <= parks; ++park) {
    bool hasTask = false;
    for (const auto& [index, task] : RefTask::cacheMap) hasTask = hasTask || task->FacID == park;
    if (!hasTask) problems.Add(engine::Culture::Format("{0}: park {1} has no task", RefTask::kTablePath, park));
  }
}

void CheckVaults(Problems& problems) {
  const auto& table = engine::EnumTableFor<VaultType>();
  for (std::size_t i = 0; i < table.Count(); ++i) {
    const VaultType vaultType = table.ValueAt(i);
    int rows = 0;
    for (const auto& [index, vault] : RefVault::cacheMap) rows += vault->VaultType == vaultType ? 1 : 0;
    // Each enum member needs exactly one row, so a missing vault and a doubled one are both
    // reported.
    if (rows != 1) {
      problems.Add(engine::Culture::Format("{0} column VaultType: {1} rows for vault {2}, one is needed",
                                           RefVault::kTablePath, rows, table.NameAt(i)));
    }
  }
  for (const auto& [index, vault] : RefVault::cacheMap) {
    if (!std::isfinite(vault->Cost) || vault->Cost < 0.0) {
      problems.Add(Cell(*vault, "Cost") + ": " + engine::Culture::FormatDouble(vault->Cost) +
                   " is not a cost of 0 or more");
    }
  }
}

void CheckLaunch(const GameLaunch& launch, int parks, Problems& problems) {
  if (launch.mCashiers.size() < 2) {
    problems.Add(engine::Culture::Format(
        "GameLaunch mCashiers holds {0} entries; a park's first attendant uses entry 0, the others entry 1",
        launch.mCashiers.size()));
  }
  if (launch.mCustomers.empty()) problems.Add("GameLaunch mCustomers is empty; a park's visitors need a template");
  // Only a shortage is reported; entries beyond the highest park number are accepted.
  if (launch.CameraHighest.size() < static_cast<std::size_t>(parks)) {
    problems.Add(engine::Culture::Format("GameLaunch CameraHighest holds {0} entries for {1} parks",
                                         launch.CameraHighest.size(), parks));
  }
  if (launch.CameraLowest.size() < static_cast<std::size_t>(parks)) {
    problems.Add(engine::Culture::Format("GameLaunch CameraLowest holds {0} entries for {1} parks",
                                         launch.CameraLowest.size(), parks));
  }
}

}  // namespace

int CheckParkData(const GameLaunch* launch) {
  Problems problems;
  int maxIndex = 0;
  for (const auto& [index, row] : RefFactory::cacheMap) {
    if (index < 1) problems.Add(engine::Culture::Format("{0}: park {1} is below 1", Cell(*row, "Index"), index));
    if (index > maxIndex) maxIndex = index;
    CheckRow(*row, problems);
  }
  if (RefFactory::cacheMap.Empty()) problems.Add(std::string(RefFactory::kTablePath) + ": no park row");
  // Parks 1 and 4 alone give a highest index of 4 and reports for 2 and 3. Gaps matter because
  // CanEnterNextWorld looks up the current ID plus 1 and would answer Fail_MAX at the first one.
  for (int index = 1; index <= maxIndex; ++index) {
    if (!RefFactory::cacheMap.Contains(index)) {
      problems.Add(engine::Culture::Format("{0} column Index: no row for park {1}; parks run 1 to {2} without gaps",
                                           RefFactory::kTablePath, index, maxIndex));
    }
  }
  CheckTasks(maxIndex, problems);
  CheckVaults(problems);
  // A null launch skips only these checks; the tables are still checked in full.
  if (launch) CheckLaunch(*launch, maxIndex, problems);
  return problems.Count();
}

}  // namespace Tidewell
