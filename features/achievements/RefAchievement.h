#pragma once
// One row of the achievement table: a goal of one park (optionally one floor), its target and the profit
// bonus it grants once claimed.

#include <string>
#include <string_view>

#include "framework/refdata/RefBase.h"

class RefAchievement : public RefBase {
 public:
  int Index = 0;
  // The park, by park ID.
  int FactoryID = 0;
  // A format; {0} is the target as a plain integer.
  std::string Desc;
  // 0 counts every floor.
  int FloorID = 0;
  int Condition = 0;
  float Difficulty = 0.0f;
  // A fraction: 0.05 is 5 %.
  float Profit = 0.0f;

  inline static RefDictionary<int, RefAchievement> cacheMap;

  std::string_view GetFirstKeyName() const override { return "Index"; }
  void LoadByLine(const TableRow& row, int rowLine) override;

  // (int)(Difficulty x Condition) in single precision, truncated; saturating.
  int Target() const;

  // The row, or null after the error "error RefAchievement key:" + id.
  static const RefAchievement* GetRef(int id);
  static void Reset() { cacheMap.Clear(); }
};
