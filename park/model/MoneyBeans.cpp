/*
 * Broadcasts the events of a currency balance, tagged with its type.
 */
#include "park/model/MoneyBeans.h"

using Pebblekit::EventManager;

namespace Tidewell {

CurrencyBean::CurrencyBean(CurrencyType currencyType, double defaultVal)
    : BaseMoney("Global_Currency_" + engine::EnumName(currencyType), defaultVal), mOptChange(currencyType) {}

void CurrencyBean::Notify(double newVal, double oldVal, double changeVal) {
  EventManager::Broadcast(LGCurrencyChange(mOptChange.mCurrencyType, newVal, oldVal, changeVal));
}
void CurrencyBean::NotifyOpt() { EventManager::Broadcast(mOptChange); }

}  // namespace Tidewell
