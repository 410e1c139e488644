#pragma once
// One slot of the spin table "refdata/spin": what it pays, how much, and its weight in the draw.

#include <string_view>

#include "framework/refdata/RefBase.h"
#include "monetisation/RewardTypes.h"

class RefSpin : public RefBase {
 public:
  int Index = 0;
  ::RewardType RewardType = ::RewardType::TimeWarp;
  // Coins: seconds of base income; diamonds and biz points: the amount.
  int Value = 0;
  int Probability = 0;

  inline static RefDictionary<int, RefSpin> cacheMap;

  std::string_view GetFirstKeyName() const override { return "Index"; }
  void LoadByLine(const TableRow& row, int rowLine) override;

  // The row, or null after the error "error RefSpin key:" + index.
  static const RefSpin* GetRef(int index);
  static void Reset() { cacheMap.Clear(); }
};
