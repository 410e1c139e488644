/*
 * Shortens an amount for display, with the decimals flag off when no data manager exists.
 */
#include "park/ui/MoneyText.h"

#include "framework/util/Util.h"
#include "shell/DataMgr.h"

namespace Tidewell {

std::string MoneyText(double num) {
  const DataMgr* dataMgr = DataMgr::Instance();
  return Util::ShortStr(num, dataMgr && dataMgr->mShowDecimal, false);
}

}  // namespace Tidewell
