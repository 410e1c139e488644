#pragma once
// The source of the coins in effect: the park manager answers with the current park's wallet.

namespace Tidewell {

class CoinBean;

class ICoin {
 public:
  virtual ~ICoin() = default;
  // The wallet in effect; null when there is none (the wallet manager then keeps the global coins).
  virtual CoinBean* mCoinBean() = 0;
};

}  // namespace Tidewell
