#pragma once
// One slot of the wheel: its table row, the value it pays now and the payment.

#include "monetisation/spin/RefSpin.h"

class SpinInfo {
 public:
  explicit SpinInfo(const RefSpin& row) : refSpin(&row) {}

  const RefSpin* refSpin;

  // Coin slots: base income per second x Value; the others: Value.
  double GetRewardValue() const;
  // Adds the value to the current park's coins, the diamonds or the biz points; other kinds pay nothing.
  void GetReward() const;
};
