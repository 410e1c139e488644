#include "park/model/ParkDataCheck.h"

#include <cmath>
#include <string>

#include "engine/core/Culture.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Log.h"
#include "park/model/RefFactory.h"
#include "park/model/RefProducer.h"
#include "shell/GameLaunch.h"

namespace Tidewell {
namespace {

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

std::string Cell(const RefFactory& row, std::string_view column) {
  return engine::Culture::Format("{0} row {1} column {2}", RefFactory::kTablePath, row.line, column);
}

void CheckRow(const RefFactory& row, Problems& problems) {
  for (std::size_t i = 0; i < row.ProducerTypes.size(); ++i) {
    if (static_cast<std::size_t>(row.ProducerTypes[i]) != i) {
      problems.Add(Cell(row, "ProducerTypes") + ": the blocks must run A, B, C... in order from A");
      break;
    }
  }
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
  if (!std::isfinite(row.UnlockCost) || row.UnlockCost < 0.0f) {
    problems.Add(Cell(row, "UnlockCost") + ": " + engine::Culture::FormatFloat(row.UnlockCost) +
                 " is not a cost of 0 or more");
  }
}

void CheckLaunch(const GameLaunch& launch, int parks, Problems& problems) {
  if (launch.mCashiers.size() < 2) {
    problems.Add(engine::Culture::Format(
        "GameLaunch mCashiers holds {0} entries; a park's first attendant uses entry 0, the others entry 1",
        launch.mCashiers.size()));
  }
  if (launch.mCustomers.empty()) problems.Add("GameLaunch mCustomers is empty; a park's visitors need a template");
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
  for (int index = 1; index <= maxIndex; ++index) {
    if (!RefFactory::cacheMap.Contains(index)) {
      problems.Add(engine::Culture::Format("{0} column Index: no row for park {1}; parks run 1 to {2} without gaps",
                                           RefFactory::kTablePath, index, maxIndex));
    }
  }
  if (launch) CheckLaunch(*launch, maxIndex, problems);
  return problems.Count();
}

}  // namespace Tidewell
