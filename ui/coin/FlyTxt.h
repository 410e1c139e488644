#pragma once
// The floating earn text's styles and the two sides of its ownership: the owner keeps its live texts as
// children and is told when one ends.

#include "engine/core/EnumTable.h"

TIDEWELL_ENUM(FxEarnType, int, Default = 0, Gold = 1, Silver = 2, Damage = 3, HP = 4)

class IFlyTxtChild {
 public:
  virtual ~IFlyTxtChild() = default;
  virtual void ClearData() = 0;
};

class IFlyTxtParent {
 public:
  virtual ~IFlyTxtParent() = default;
  // The text has gone back to the pool.
  virtual void HideEarn(IFlyTxtChild& child) = 0;
};
