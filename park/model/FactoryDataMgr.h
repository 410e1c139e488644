#pragma once
// The park manager: every park of the table, the stored current park, its income and wallet, and the
// next-park rule with the entry that pays, unlocks the next park and switches the game to it. Entering a
// park raises no bus event: the switch goes out on the numbered message channel as FactoryChange.

#include <map>
#include <memory>

#include "framework/check/CheckResult.h"
#include "framework/prefs/IntCfgKey.h"
#include "framework/singleton/LogicSingleton.h"
#include "park/model/FactoryInfo.h"
#include "park/model/FactoryModes.h"
#include "park/model/ICoin.h"

class UIEventSummonHeroByAD;

namespace Tidewell {

class FactoryDataMgr : public LogicSingleton<FactoryDataMgr>, public IModeIncome, public IModeFacory, public ICoin {
 public:
  int MaxFactoryID = 0;
  int MinFactoryID = 1;

  // Builds every park, clamps the stored current park into the table and, when the current park is still
  // locked, unlocks it as a first park is.
  void Init() override;

  // The current park; null only when the table holds no park of that ID.
  FactoryInfo* CurFactoryInfo() { return FactoryOfID(mCurFacID()); }
  int mCurFacID() override { return mKeyCurFacID->Val(); }
  // The stored record of a park, or null: outside [MinFactoryID, MaxFactoryID] or missing from the table.
  FactoryInfo* FactoryOfID(int id);
  const std::map<int, std::unique_ptr<FactoryInfo>>& mFactoryDic() const { return mFactoryDic_; }

  // No next park -> Fail_MAX; already unlocked -> Fail_Unlocked; current park not completed ->
  // Fail_InvalidCondition; coins below the cost -> Fail_CoinNotEnough.
  Pebblekit::CheckResult CanEnterNextWorld();
  // The next park's cost, or the largest double when there is none.
  double UnlockCostOfNext();
  void UnlockNextAndEnter();

  double IncomeBasePerSec() override;
  double IncomePerSec();
  CoinBean* mCoinBean() override;

  // The model keeps no per-frame work of its own: wallets tick with the wallet manager.
  void LogicUpdate() {}

  // The unlock of any park by ID, reached only from a spare screen.
  bool mCanUnlock() override;
  bool UnlockCurWorld() override;
  Pebblekit::CheckResult CanUnlockByGlobal(int id);
  bool TryUnlockByGlobal(int id);
  double UnlockCost(int id);

 private:
  void OnSummonHeroByAD(const UIEventSummonHeroByAD&) {}

  std::map<int, std::unique_ptr<FactoryInfo>> mFactoryDic_;
  std::unique_ptr<Pebblekit::IntCfgKey> mKeyCurFacID;
};

}  // namespace Tidewell
