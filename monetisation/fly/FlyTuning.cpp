/*
 * Looks the tuning up in the data manager on every call and keeps no copy, so a value changed
 * there counts from the next read.
 */
#include "monetisation/fly/FlyTuning.h"

#include "shell/DataMgr.h"

FlyTuning FlyTuning::Read() {
  const DataMgr* dataMgr = DataMgr::Instance();
  if (!dataMgr) return {};
  return {dataMgr->MaxShowFlyTime, dataMgr->MaxAdBtnSecs};
}

const std::vector<FlyRewardType>& FlyTuning::FlyRewardTypes() {
  static const std::vector<FlyRewardType> kDefault = {FlyRewardType::AddHero, FlyRewardType::Boost,
                                                      FlyRewardType::Coin, FlyRewardType::Profit};
  const DataMgr* dataMgr = DataMgr::Instance();
  // The reference can point into the data manager, so a caller must not hold it longer than that
  // object lives.
  return dataMgr ? dataMgr->FlyRewardTypes : kDefault;
}
