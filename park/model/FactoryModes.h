#pragma once
// The sources behind the park facade: the base income, the current park and the hero source (which this
// product never registers).

#include <string>

namespace Tidewell {

class IModeIncome {
 public:
  virtual ~IModeIncome() = default;
  virtual double IncomeBasePerSec() = 0;
};

class IModeFacory {
 public:
  virtual ~IModeFacory() = default;
  virtual int mCurFacID() = 0;
  virtual bool mCanUnlock() = 0;
  virtual bool UnlockCurWorld() = 0;
};

class IModeHero {
 public:
  virtual ~IModeHero() = default;
  virtual int CurMaxHeroLevel() = 0;
  virtual std::string CurMaxHeroShowPrefab() = 0;
};

}  // namespace Tidewell
