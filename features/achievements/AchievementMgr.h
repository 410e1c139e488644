#pragma once
// Per-park goals from the achievement table: each counts the products added in its park up to a target;
// once claimed it adds its profit bonus to the park for good. A switchable feature: start-up creates the
// manager only when IsEnabled is set before it.

#include <map>
#include <memory>
#include <vector>

#include "features/achievements/AchievementData.h"
#include "framework/observable/Subject.h"
#include "framework/singleton/LogicSingleton.h"

class LGEventAddProduct;

class AchievementMgr : public LogicSingleton<AchievementMgr> {
 public:
  inline static bool IsEnabled = false;
  static void SwitchOn();
  static void ResetSwitch() { IsEnabled = false; }

  // Park ID to that park's achievements, in table order.
  std::map<int, std::vector<std::unique_ptr<AchievementData>>> mInfoDic;
  // Notified on every claim.
  Pebblekit::Subject mSubject;

  ~AchievementMgr() override;
  void Init() override;
  void InitDic();
  void OnAddProduct(const LGEventAddProduct& evt);
  // The sum of the profit of the park's claimed achievements.
  float GetProfit(int facID);
  // The park's achievements; empty for a park without any.
  std::vector<AchievementData*> GetDataList(int facID);
  int GetCanCompleteCount(int facID);
  void Clear() {}
};
