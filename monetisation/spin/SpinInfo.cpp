/*
 * Works out what a wheel slot is worth and pays it, with one formula behind both the amount shown
 * and the amount paid.
 */
#include "monetisation/spin/SpinInfo.h"

#include "park/model/CoinMgr.h"
#include "park/model/FactoryMgr.h"

double SpinInfo::GetRewardValue() const {
  const double value = static_cast<double>(refSpin->Value);
  // A base income of 20 with Value 600 makes 12000 coins, while a diamond slot with Value 5 makes
  // 5.
  return refSpin->RewardType == RewardType::TimeWarp ? Tidewell::FactoryMgr::Instance().IncomeBasePerSec() * value
                                                     : value;
}

void SpinInfo::GetReward() const {
  Tidewell::CoinMgr* coins = Tidewell::CoinMgr::IsEnabled ? Tidewell::CoinMgr::Instance() : nullptr;
  // Without a coin manager nothing is paid and no error is logged.
  if (!coins) return;
  switch (refSpin->RewardType) {
    case RewardType::TimeWarp: coins->AddCoin(GetRewardValue()); break;
    case RewardType::Diamond: coins->AddDiamond(GetRewardValue()); break;
    case RewardType::BizPoint: coins->AddBiz(GetRewardValue()); break;
    default: break;
  }
}
