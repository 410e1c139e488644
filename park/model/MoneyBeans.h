#pragma once
// The balances: park coins, diamonds, biz points and the extra balances by currency. Each broadcasts its
// own change payload, built per change so that a listener that changes a balance again cannot alter what
// later listeners of the first change read, and its own summary payload.

#include <string>

#include "framework/events/EventManager.h"
#include "park/CurrencyType.h"
#include "park/model/BaseMoney.h"
#include "shell/events/MoneyEvents.h"

namespace Tidewell {

template <typename Change, typename OptChange>
class MoneyBean : public BaseMoney {
 public:
  using BaseMoney::BaseMoney;

 protected:
  void Notify(double newVal, double oldVal, double changeVal) override {
    Pebblekit::EventManager::Broadcast(Change(newVal, oldVal, changeVal));
  }
  void NotifyOpt() override { Pebblekit::EventManager::Broadcast(mOptChange); }

 private:
  OptChange mOptChange;
};

class CoinBean final : public MoneyBean<LGCoinChange, LGCoinOptChange> {
 public:
  using MoneyBean::MoneyBean;
};

class DiamondBean final : public MoneyBean<LGDiamondChange, LGDiamondOptChange> {
 public:
  using MoneyBean::MoneyBean;
};

class BizBean final : public MoneyBean<LGBizChange, LGBizOptChange> {
 public:
  using MoneyBean::MoneyBean;
};

// Keyed "Global_Currency_" + the currency's member name.
class CurrencyBean final : public BaseMoney {
 public:
  CurrencyBean(CurrencyType currencyType, double defaultVal);

  CurrencyType mCurrencyType() const { return mOptChange.mCurrencyType; }

 protected:
  void Notify(double newVal, double oldVal, double changeVal) override;
  void NotifyOpt() override;

 private:
  LGCurrencyOptChange mOptChange;
};

}  // namespace Tidewell
