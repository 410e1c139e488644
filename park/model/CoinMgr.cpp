/*
 * Routes coin calls to whichever wallet is in effect and holds the global and per-currency
 * balances. Init has to run first, since the other methods dereference the beans it creates.
 */
#include "park/model/CoinMgr.h"

#include "framework/singleton/SingletonRegistry.h"

namespace Tidewell {

void CoinMgr::Init() {
  mGlobalCoinBean_ = std::make_unique<CoinBean>("Global_Coin", 0.0);
  mGlobalDiamondBean_ = std::make_unique<DiamondBean>("Global_Diamond", 0.0);
  mGlobalBizBean_ = std::make_unique<BizBean>("Global_Biz", 0.0);
  SingletonRegistry::Track(&CoinMgr::ResetSwitch);
  IsEnabled = true;
}

void CoinMgr::EnableFacCoin(ICoin& source) { mICoin = &source; }

CoinBean& CoinMgr::mCoinBean() {
  if (mICoin) {
    // A source that answers null falls through to the global coins.
    if (CoinBean* parkCoins = mICoin->mCoinBean()) return *parkCoins;
  }
  return *mGlobalCoinBean_;
}

CurrencyBean& CoinMgr::CurrencyBeanOf(CurrencyType currencyType, double defaultVal) {
  if (auto* bean = mCurrencies.Find(currencyType)) return **bean;
  return *mCurrencies.Set(currencyType, std::make_unique<CurrencyBean>(currencyType, defaultVal));
}

void CoinMgr::LogicUpdate() {
  // Only the wallet in effect ticks, so a pending global summary waits while a park wallet
  // answers.
  mCoinBean().LogicUpdate();
  mGlobalDiamondBean_->LogicUpdate();
  mGlobalBizBean_->LogicUpdate();
  for (auto& [currencyType, bean] : mCurrencies) bean->LogicUpdate();
}

}  // namespace Tidewell
