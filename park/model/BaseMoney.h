#pragma once
// One stored balance (a 64-bit float) with the running total of its gains under the key + "_Total".
// Every change broadcasts the bean's change event at once; the summary event follows at most every
// 0.2 s of game time, and only after a change.

#include <memory>
#include <string>

#include "framework/prefs/DoubleCfgKey.h"

namespace Tidewell {

class BaseMoney {
 public:
  // The least spacing of summary events, in seconds of scaled game time.
  static constexpr float MoneyChangeBroastInterval = 0.2f;

  BaseMoney(std::string key, double defaultVal);
  virtual ~BaseMoney() = default;
  BaseMoney(const BaseMoney&) = delete;
  BaseMoney& operator=(const BaseMoney&) = delete;

  double mNum() { return mKeyNum->Val(); }
  double mTotal() { return mKeyTotal->Val(); }
  const std::string& Key() const { return mKeyNum->Key(); }

  // Adds a signed amount with no floor or cap; a gain also raises the total. An amount that is not a
  // finite number, or that would make the balance infinite, is refused with an error and changes nothing.
  void AddMoney(double v);
  // Sets both the balance and the total to v (a non-finite v is refused the same way).
  void ForceSetMoney(double v);
  // The throttled summary, once per frame.
  void LogicUpdate();

 protected:
  virtual void Notify(double newVal, double oldVal, double changeVal) = 0;
  virtual void NotifyOpt() = 0;

 private:
  bool Refuses(double amount, double result, const char* operation) const;

  std::unique_ptr<Pebblekit::DoubleCfgKey> mKeyNum;
  std::unique_ptr<Pebblekit::DoubleCfgKey> mKeyTotal;
  float mChangePassTime = 0.0f;
  bool mHasChange = false;
};

}  // namespace Tidewell
