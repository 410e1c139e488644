/*
 * Formats money through Util::ShortStr, reading the data manager's switch afresh on each call, so
 * a change shows in the next text.
 */
#include "shell/FrameworkUtil.h"

#include "framework/util/Util.h"
#include "shell/DataMgr.h"

namespace {

bool ShowDecimal() {
  const DataMgr* dataMgr = DataMgr::Instance();
  return dataMgr && dataMgr->mShowDecimal;
}

}  // namespace

std::string FrameworkUtil::ShortStr(double num) { return Util::ShortStr(num, ShowDecimal(), false); }

std::string FrameworkUtil::ShortStr(float num) { return Util::ShortStr(num, ShowDecimal(), false); }
