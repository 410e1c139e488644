/*
 * Sells a task once and applies its effect to the park it belongs to. DoAction checks with CanUp,
 * takes the cost and calls OnSuccessAction, which stores the finished flag, changes the park and
 * broadcasts the finish. OnSuccessAction takes no coins itself, so a direct call grants the task
 * without payment. The persisted flag stops a second application on either route.
 */
#include "park/economy/MainTaskInfo.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "framework/events/EventManager.h"
#include "park/model/FactoryDataMgr.h"
#include "park/model/Wallet.h"
#include "shell/events/ParkEvents.h"

using Pebblekit::CheckResult;
using Pebblekit::CheckStatus;

namespace Tidewell {
namespace {

void ApplyTo(FactoryInfo& park, const RefTask& task) {
  const TaskType taskType = task.TaskType;
  if (taskType == TaskType::AddCustomer || taskType == TaskType::AddCashier) {
    const RobotType robotType = taskType == TaskType::AddCustomer ? RobotType::Customer : RobotType::Cashier;
    // Val is a head count here, whereas the price tasks below use it as a factor.
    for (int i = 0; i < task.Val; ++i) park.OnSuccessGenRobot(robotType, true);
  } else if (const auto target = MainTaskInfo::TargetBlock(taskType)) {
    ProducerBlockInfo* block = park.BlockOfType(*target);
    if (!block) return;
    // TargetBlock yields a block for speed and price tasks only, so this one comparison separates
    // them as long as the speed types are numbered below the price types.
    if (taskType <= TaskType::UpSpeedE) {
      block->SetSpeedMultiLevel(block->mSpeedMultiLevel() + 1);
    } else {
      block->SetPriceMultiLevel(block->mPriceMultiLevel() + 1);
      // Factors compound: tasks with Val 2 and then 3 raise a multiplier of 1 to 6, while the
      // level goes up by 2.
      block->SetPriceMultiVal(block->mPriceMultiVal() * static_cast<float>(task.Val));
    }
  } else if (taskType == TaskType::UpCashierSpeed) {
    park.SetCashierSpeedLevel(park.mCashierSpeedLevel() + 1);
  } else if (taskType == TaskType::UpTotalPrice) {
    park.SetPriceMultiLevel(park.mPriceMultiLevel() + 1);
    park.SetPriceMultiVal(park.mPriceMultiVal() * static_cast<float>(task.Val));
  }
}

}  // namespace

// The offset from the first type of a run is the block's number, so UpSpeedA and UpPriceA both map
// to 0. Both runs must therefore keep the order of ProducerType.
std::optional<ProducerType> MainTaskInfo::TargetBlock(TaskType taskType) {
  const int type = static_cast<int>(taskType);
  if (taskType >= TaskType::UpSpeedA && taskType <= TaskType::UpSpeedE) {
    return static_cast<ProducerType>(type - static_cast<int>(TaskType::UpSpeedA));
  }
  if (taskType >= TaskType::UpPriceA && taskType <= TaskType::UpPriceE) {
    return static_cast<ProducerType>(type - static_cast<int>(TaskType::UpPriceA));
  }
  return std::nullopt;
}

// Only the address of refTask is kept, so the table row must outlive this object. Index 3 stores
// its flag under Task_3_Finished.
MainTaskInfo::MainTaskInfo(const RefTask& refTask)
    : mRefTaskItem_(&refTask),
      mKeyFinished(std::make_unique<Pebblekit::BoolCfgKey>(engine::Culture::Format("Task_{0}_Finished", refTask.Index),
                                                           false)) {}

CheckResult MainTaskInfo::CanUp() {
  if (mIsFinished()) return CheckResult::BuildFail(CheckStatus::Fail_InvalidCondition);
  // A balance equal to the cost is enough.
  if (Wallet::Coins() < static_cast<double>(mRefTaskItem_->Cost)) {
    return CheckResult::BuildFail(CheckStatus::Fail_CoinNotEnough);
  }
  return CheckResult::DefaultSuccess;
}

void MainTaskInfo::DoAction() {
  if (!CanUp().mSuccess) return;
  Wallet::AddCoin(-static_cast<double>(mRefTaskItem_->Cost));
  OnSuccessAction();
}

void MainTaskInfo::OnSuccessAction() {
  const RefTask& task = *mRefTaskItem_;
  if (mIsFinished()) {
    engine::Log::Warning(engine::Culture::Format("Task {0} is already finished; nothing more is applied", task.Index));
    return;
  }
  // Set before the effect is applied, so a nested call finds the task finished. It stays finished
  // even when no park is found below.
  mKeyFinished->SetVal(true);
  FactoryDataMgr* parks = FactoryDataMgr::Instance();
  // The task's own park, which is the current one whenever its list is shown.
  FactoryInfo* park = parks ? parks->FactoryOfID(task.FacID) : nullptr;
  if (park) {
    ApplyTo(*park, task);
  } else {
    engine::Log::Error(engine::Culture::Format("Task {0}: no park {1} to apply it to", task.Index, task.FacID));
  }
  // Sent after the park has changed, so listeners read the new values.
  Pebblekit::EventManager::Broadcast(LGEventTaskFinish(task.FacID, task.Index));
}

}  // namespace Tidewell
