#pragma once
// What one purchase adds to a park's base income, from the model's own formulas: the next level (or the
// unlock) of a block, or an upgrade task (0 for the tasks that add agents or serve faster); and the next
// purchase of a good player who taps the moment a step is affordable. That player buys the step that
// pays for itself soonest (counting the wait for its coins), block steps and the cheapest upgrade task
// alike, the cheapest task at once when it adds agents or speed and costs no more than two minutes of
// income; once every block stands at the maximum it saves for the next park and buys a task only when
// that brings the entry closer.

#include <algorithm>
#include <cmath>
#include <limits>

#include "park/economy/MainTaskMgr.h"
#include "park/model/FactoryDataMgr.h"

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

struct Purchase {
  enum class Kind { None, Block, Task, NextPark };
  Kind kind = Kind::None;
  Tidewell::ProducerBlockInfo* block = nullptr;
  Tidewell::MainTaskInfo* task = nullptr;
  // May be above the coins: the player waits for them.
  double cost = 0;
};

inline constexpr double kHelperTaskSecs = 120;

// `rate` is the income the player sees coming in, in coins per second.
inline Purchase NextPurchase(Tidewell::FactoryDataMgr& parks, Tidewell::MainTaskMgr& tasks, double coins, double rate) {
  using Kind = Purchase::Kind;
  Tidewell::FactoryInfo& park = *parks.CurFactoryInfo();
  const auto wait = [&](double cost) { return std::max(0.0, cost - coins) / (rate > 0 ? rate : 1e-300); };
  Tidewell::MainTaskInfo* task = tasks.FirstTaskOfFacID(park.mRefFactoryID());
  const double taskCost = task ? static_cast<double>(task->mRefTaskItem().Cost) : 0;
  const double taskGain = task ? IncomeGain(park, *task) : 0;
  if (task && taskGain <= 0 && rate > 0 && taskCost <= rate * kHelperTaskSecs) return {Kind::Task, nullptr, task, taskCost};

  if (park.mIsCompleted() && parks.CanEnterNextWorld().mCheckStatus != Pebblekit::CheckStatus::Fail_MAX) {
    const double entry = parks.UnlockCostOfNext();
    if (task && taskGain > 0) {
      const double withTask = wait(taskCost) + std::max(0.0, entry - std::max(0.0, coins - taskCost)) / (rate + taskGain);
      if (withTask < wait(entry)) return {Kind::Task, nullptr, task, taskCost};
    }
    return {Kind::NextPark, nullptr, nullptr, entry};
  }

  Purchase best;
  double bestScore = std::numeric_limits<double>::max();
  if (task && taskGain > 0) {
    best = {Kind::Task, nullptr, task, taskCost};
    bestScore = wait(taskCost) + taskCost / taskGain;
  }
  for (const auto& [type, block] : park.mProducerBlocks()) {
    if (!park.IsBlockShow(type) || block->mIsMaxLevel()) continue;
    const double cost = block->mIsUnlocked() ? block->UpMainLVCost() : block->UnlockCost();
    const double score = wait(cost) + cost / IncomeGain(*block);
    if (score < bestScore) {
      bestScore = score;
      best = {Kind::Block, block.get(), nullptr, cost};
    }
  }
  return best;
}

}  // namespace parkgain
