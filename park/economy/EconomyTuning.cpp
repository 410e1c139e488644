/*
 * Copies the data manager's current settings into a new value on every call, so a caller that
 * keeps the result keeps a snapshot.
 */
#include "park/economy/EconomyTuning.h"

#include "shell/DataMgr.h"

namespace Tidewell {

EconomyTuning EconomyTuning::Read() {
  const DataMgr* dataMgr = DataMgr::Instance();
  if (!dataMgr) return {};
  // Fields are filled by position, so this order must match the struct's declaration.
  return {dataMgr->MAX_BOOST_TIME,         dataMgr->MaxAutoCollectSecs,       dataMgr->IntervalOfAutoCollectSecs,
          dataMgr->MaxProfitSecs,          dataMgr->OfflineRewardMinSeconds, dataMgr->OfflineRewardMaxSeconds,
          dataMgr->OfflineRewardDefaultMulti, dataMgr->mEnableDiamond};
}

}  // namespace Tidewell
