#pragma once
// The research levels: one UpgradeInfo per table row, listed by kind in table order. Each level adds its
// row's bonus; readers ask GetProfit. Every level change notifies mSubject, raises LGEventResearchRefresh
// and lengthens the boost maxima by the time bonuses.
// A switchable feature: start-up creates the manager only when IsEnabled is set before it.

#include <memory>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "features/research/UpgradeInfo.h"
#include "features/research/UpgradeType.h"
#include "framework/observable/Subject.h"
#include "framework/singleton/LogicSingleton.h"

class UpgradeMgr : public LogicSingleton<UpgradeMgr> {
 public:
  inline static bool IsEnabled = false;
  static void SwitchOn();
  static void ResetSwitch() { IsEnabled = false; }

  engine::OrderedMap<UpgradeType, std::vector<std::unique_ptr<UpgradeInfo>>> upgradeDic;
  Pebblekit::Subject mSubject;

  void Init() override;
  void InitDic();
  void Clear() {}

  // The sum of Profit x level over the rows of both kinds of the kind `type` whose park is facID or 0.
  float GetProfit(ProfitType type, int facID) const;
  // Epic: every Epic row. Common: the Common rows of exactly that park.
  std::vector<UpgradeInfo*> GetTypeList(UpgradeType type, int curFacID);
  // Rows of the park (or of every park) that can be bought now.
  int GetCanUpgradeCount(int facID);
  // The state of the row with that Index, or none.
  UpgradeInfo* InfoOfIndex(int index);
  void OnItemLevelChange();

 private:
  // The boost lasts its base time plus the BoostTime minutes; the shown auto-collect time grows likewise.
  void ResetBoostMaxima() const;
};
