#pragma once
// The wallet: the single entry point for reading and changing balances. Coins are the global coins until
// EnableFacCoin hands over a park coin source; from then on every coin read and write goes to whatever
// wallet that source names at the time of the call. Diamonds and biz points are global. Nothing is refused
// for want of funds: callers check affordability before they spend.

#include <memory>

#include "engine/core/OrderedMap.h"
#include "framework/singleton/LogicSingleton.h"
#include "park/CurrencyType.h"
#include "park/model/ICoin.h"
#include "park/model/MoneyBeans.h"

namespace Tidewell {

class CoinMgr : public LogicSingleton<CoinMgr> {
 public:
  inline static bool IsEnabled = false;

  // Creates the global coin, diamond and biz beans (default 0) and switches the wallet on.
  void Init() override;

  void EnableFacCoin(ICoin& source);
  bool mEnableFacCoin() const { return mICoin != nullptr; }

  // The coins in effect, resolved anew on every read.
  CoinBean& mCoinBean();
  CoinBean& mGlobalCoinBean() { return *mGlobalCoinBean_; }
  DiamondBean& mGlobalDiamondBean() { return *mGlobalDiamondBean_; }
  BizBean& mGlobalBizBean() { return *mGlobalBizBean_; }

  double mCoin() { return mCoinBean().mNum(); }
  void AddCoin(double v) { mCoinBean().AddMoney(v); }
  double mDiamond() { return mGlobalDiamondBean_->mNum(); }
  void AddDiamond(double v) { mGlobalDiamondBean_->AddMoney(v); }
  double mBiz() { return mGlobalBizBean_->mNum(); }
  void AddBiz(double v) { mGlobalBizBean_->AddMoney(v); }

  // The extra balance of a currency, made with the default on first use.
  CurrencyBean& CurrencyBeanOf(CurrencyType currencyType, double defaultVal);
  double CurrencyOfType(CurrencyType currencyType) { return CurrencyBeanOf(currencyType, 0.0).mNum(); }
  void AddCurrency(CurrencyType currencyType, double v) { CurrencyBeanOf(currencyType, 0.0).AddMoney(v); }

  // Ticks the coins in effect, the diamonds, the biz points, then every extra balance.
  void LogicUpdate();

  static void ResetSwitch() { IsEnabled = false; }

 private:
  std::unique_ptr<CoinBean> mGlobalCoinBean_;
  std::unique_ptr<DiamondBean> mGlobalDiamondBean_;
  std::unique_ptr<BizBean> mGlobalBizBean_;
  engine::OrderedMap<CurrencyType, std::unique_ptr<CurrencyBean>> mCurrencies;
  ICoin* mICoin = nullptr;
};

}  // namespace Tidewell
