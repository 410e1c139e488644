#pragma once
// The park model's way to the wallet manager: a missing manager (logged by its Instance) holds no coins
// and takes no change.

#include "park/model/CoinMgr.h"

namespace Tidewell::Wallet {

inline double Coins() {
  CoinMgr* coins = CoinMgr::Instance();
  return coins ? coins->mCoin() : 0.0;
}

inline void AddCoin(double v) {
  if (CoinMgr* coins = CoinMgr::Instance()) coins->AddCoin(v);
}

inline void AddDiamond(double v) {
  if (CoinMgr* coins = CoinMgr::Instance()) coins->AddDiamond(v);
}

}  // namespace Tidewell::Wallet
