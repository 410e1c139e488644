/*
 * Keeps a stored balance beside a stored total of gains and refuses changes that are not finite.
 * Each accepted change calls Notify at once and sets a flag, which LogicUpdate turns into at most
 * one NotifyOpt per interval.
 */
#include "park/model/BaseMoney.h"

#include <cmath>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Tidewell {

BaseMoney::BaseMoney(std::string key, double defaultVal)
    : mKeyNum(std::make_unique<Pebblekit::DoubleCfgKey>(key, defaultVal)),
      mKeyTotal(std::make_unique<Pebblekit::DoubleCfgKey>(key + "_Total", defaultVal)) {}

bool BaseMoney::Refuses(double amount, double result, const char* operation) const {
  // The result is tested too, since finite values can overflow: 1e308 + 1e308 is infinite.
  if (std::isfinite(amount) && std::isfinite(result)) return false;
  engine::Log::Error(engine::Culture::Format("{0} {1} refused {2}: the balance stays {3}", Key(), operation,
                                             engine::Culture::FormatDouble(amount),
                                             engine::Culture::FormatDouble(mKeyNum->Val())));
  return true;
}

void BaseMoney::AddMoney(double v) {
  const double oldVal = mKeyNum->Val();
  const double newVal = oldVal + v;
  if (Refuses(v, newVal, "AddMoney")) return;
  mKeyNum->SetVal(newVal);
  // Spending leaves the total alone: +50 then -20 moves the balance by 30 and the total by 50.
  if (v > 0) mKeyTotal->SetVal(mKeyTotal->Val() + v);
  mHasChange = true;
  Notify(newVal, oldVal, v);
}

void BaseMoney::ForceSetMoney(double v) {
  if (Refuses(v, v, "ForceSetMoney")) return;
  mKeyNum->SetVal(v);
  // The total restarts from the forced value, dropping earlier gains.
  mKeyTotal->SetVal(v);
  mHasChange = true;
  Notify(v, v, 0.0);
}

void BaseMoney::LogicUpdate() {
  mChangePassTime += engine::Time::frameDelta();
  if (mChangePassTime <= MoneyChangeBroastInterval) return;
  if (mHasChange) NotifyOpt();
  mChangePassTime = 0.0f;
  mHasChange = false;
}

}  // namespace Tidewell
