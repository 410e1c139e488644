#pragma once
// One park upgrade task: its stored finished flag, its affordability check, the purchase and its effect
// on the task's park.

#include <memory>
#include <optional>

#include "framework/check/CheckResult.h"
#include "framework/prefs/BoolCfgKey.h"
#include "park/ProducerType.h"
#include "park/economy/RefTask.h"

namespace Tidewell {

class MainTaskInfo {
 public:
  explicit MainTaskInfo(const RefTask& refTask);
  MainTaskInfo(const MainTaskInfo&) = delete;
  MainTaskInfo& operator=(const MainTaskInfo&) = delete;

  const RefTask& mRefTaskItem() const { return *mRefTaskItem_; }
  bool mIsFinished() { return mKeyFinished->Val(); }
  void SetFinished(bool finished) { mKeyFinished->SetVal(finished); }

  // Finished -> Fail_InvalidCondition; coins below the cost -> Fail_CoinNotEnough.
  Pebblekit::CheckResult CanUp();
  // Pays and applies the task when CanUp passes; otherwise nothing.
  void DoAction();
  // Applies the task unpaid (after the payment or a rewarded ad), once: a finished task changes nothing.
  void OnSuccessAction();

  // The block a speed or price task targets; none for the other kinds.
  static std::optional<ProducerType> TargetBlock(TaskType taskType);

 private:
  const RefTask* mRefTaskItem_;
  std::unique_ptr<Pebblekit::BoolCfgKey> mKeyFinished;
};

}  // namespace Tidewell
