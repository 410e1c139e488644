#pragma once
// A one-second action ticker: while running, every second of game time each registered action whose
// check answers true runs, in registration order. Start-up creates and ticks it; nothing starts it or
// registers an action in this product.

#include <functional>
#include <memory>
#include <vector>

#include "framework/routine/CountDown.h"
#include "framework/singleton/LogicSingleton.h"

namespace Tidewell {

using DelegateCanRun = std::function<bool()>;
using DelegateRun = std::function<void()>;

struct AutoActionItem {
  DelegateCanRun mCanRun;
  DelegateRun mRun;
};

class AutoMgr : public LogicSingleton<AutoMgr> {
 public:
  inline static bool IsEnabled = false;

  void Init() override;
  void LogicUpdate();
  void AddAction(DelegateCanRun canRun, DelegateRun run);
  void ToggleRunning() { mIsRunning_ = !mIsRunning_; }
  bool mIsRunning() const { return mIsRunning_; }
  void Clear() { mAutoActionItems.clear(); }
  void FixedLogicUpdate();

  static void ResetSwitch() { IsEnabled = false; }

 private:
  bool mIsRunning_ = false;
  std::vector<AutoActionItem> mAutoActionItems;
  std::unique_ptr<Pebblekit::CountDown> mRunProcess;
};

}  // namespace Tidewell
