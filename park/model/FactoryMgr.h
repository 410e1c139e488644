#pragma once
// The park facade: the rest of the game asks it for the base income per second (the base of every reward
// sized in seconds of income) and the current park without knowing the park manager. Without a registered
// source it answers 0, false or empty.

#include <string>

#include "framework/singleton/TQSingleton.h"
#include "park/model/FactoryModes.h"

namespace Tidewell {

class FactoryMgr : public TQSingleton<FactoryMgr> {
 public:
  IModeIncome* mIModeIncome = nullptr;
  IModeFacory* mIModeFacory = nullptr;
  IModeHero* mIModeHero = nullptr;

  void RegIncome(IModeIncome* income) { mIModeIncome = income; }
  void RegFactory(IModeFacory* factory) { mIModeFacory = factory; }
  void RegHero(IModeHero* hero) { mIModeHero = hero; }

  double IncomeBasePerSec() { return mIModeIncome ? mIModeIncome->IncomeBasePerSec() : 0.0; }
  int CurFacID() { return mIModeFacory ? mIModeFacory->mCurFacID() : 0; }
  bool mCanUnlock() { return mIModeFacory && mIModeFacory->mCanUnlock(); }
  bool UnlockCurWorld() { return mIModeFacory && mIModeFacory->UnlockCurWorld(); }
  int CurMaxHeroLevel() { return mIModeHero ? mIModeHero->CurMaxHeroLevel() : 0; }
  std::string CurMaxHeroShowPrefab() { return mIModeHero ? mIModeHero->CurMaxHeroShowPrefab() : std::string(); }
};

}  // namespace Tidewell
