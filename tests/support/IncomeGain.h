#pragma once
// What one purchase adds to a park's base income, from the model's own formulas: the next level (or the
// unlock) of a block, or an upgrade task (0 for the tasks that add agents or serve faster).

#include <cmath>

#include "park/economy/MainTaskInfo.h"
#include "park/economy/RefTask.h"
#include "park/model/FactoryInfo.h"
#include "park/model/ProducerBlockInfo.h"

namespace parkgain {

inline double IncomeGain(Tidewell::ProducerBlockInfo& block) {
  const double perSeat = block.UnitPrice() / static_cast<double>(block.ProduceSecs()) * 0.5;
  if (!block.mIsUnlocked()) return perSeat;
  const int level = block.mLevel();
  const int seats = level >= 10 ? 2 : 1;
  const int nextSeats = level + 1 >= 10 ? 2 : 1;
  const int starUp = Tidewell::ProducerBlockInfo::Level2Star(level + 1).first -
                     Tidewell::ProducerBlockInfo::Level2Star(level).first;
  return perSeat * (nextSeats * 1.08 * std::pow(2.0, starUp) - seats);
}

inline double IncomeGain(Tidewell::FactoryInfo& park, const Tidewell::MainTaskInfo& task) {
  using Tidewell::TaskType;
  const Tidewell::RefTask& row = task.mRefTaskItem();
  if (row.TaskType == TaskType::UpTotalPrice) return park.IncomeBasePerSec() * (row.Val - 1);
  const auto target = Tidewell::MainTaskInfo::TargetBlock(row.TaskType);
  if (!target) return 0;
  Tidewell::ProducerBlockInfo* block = park.BlockOfType(*target);
  if (!block || !block->mIsUnlocked()) return 0;
  const double income = block->UnitPrice() / static_cast<double>(block->ProduceSecs()) * 0.5 *
                        (block->mLevel() >= 10 ? 2 : 1);
  return row.TaskType <= TaskType::UpSpeedE ? income : income * (row.Val - 1);
}

}  // namespace parkgain
