/*
 * Keeps a growing list of seconds under a preference key of its own.
 */
#include "features/report/ReportEventItem.h"

#include <utility>

// mEventType is declared before mDatas, so it is already filled when the key is built from it.
ReportEventItem::ReportEventItem(std::string eventType)
    : mEventType(std::move(eventType)), mDatas("ReportMgr_Dynamic_" + mEventType, {}) {}

void ReportEventItem::AddRecordTime(int secs) {
  mDatas.MutableVal().push_back(secs);
  mDatas.Save();
}

int ReportEventItem::Playtime2Val(int eventInterval, float secs) {
  if (eventInterval == 0) return 0;
  const float step = secs / static_cast<float>(eventInterval);
  const auto& datas = mDatas.Val();
  for (std::size_t i = 0; i < datas.size(); ++i) {
    // The left side is an integer division, the right side is not. With an interval of 60, a
    // stored 130 gives 2, which matches 120 seconds (2.0) but not 150 (2.5).
    if (static_cast<float>(datas[i] / eventInterval) == step) return static_cast<int>(i) + 1;
  }
  return 0;
}
