#pragma once
// The state of one research row: its stored level, its price at that level and the check before a buy.

#include <string>

#include "framework/check/CheckResult.h"
#include "framework/prefs/IntCfgKey.h"

class RefUpgrade;

class UpgradeInfo {
 public:
  explicit UpgradeInfo(const RefUpgrade& ref);

  const RefUpgrade* mRefUpgrade;
  // "Upgrade_{0}_LV" with the row's Index.
  Pebblekit::IntCfgKey mLevel;

  bool IsMax();
  // Level over the top level; full for a row without levels.
  float LvProgress();
  // Epic: diamonds growing by GrindRate a level. Common: coins growing by a power of ten a level and by
  // a fixed power of ten a park, less the ResearchCost bonus.
  double UpCost();
  // Fail_MAX, then the currency of the row's kind; DefaultFail for an unknown kind.
  Pebblekit::CheckResult CanUpgrade();
  // 1 when only coins are short (a rewarded ad may grant the level instead), else 0.
  int CanFreeUpgradeCount();
  // The bonus at the stored level.
  float Profit();
  // The bonus of `lv` levels as shown: "+15%", "-10%", "+1.5 min"; empty for an unknown kind.
  std::string GetProfitStr(int lv) const;
  // Pays UpCost; call only after CanUpgrade succeeded.
  void Upgrade();
  // One level, nothing paid.
  void OnSuccessUpgrade();
};
