#pragma once
// One report type of the play-report recorder: the play seconds at which it was reported, in order.

#include <string>

#include "framework/prefs/IntListCfgKey.h"

class ReportEventItem {
 public:
  explicit ReportEventItem(std::string eventType);

  std::string mEventType;
  // "ReportMgr_Dynamic_" + the type.
  Pebblekit::IntListCfgKey mDatas;

  // Appends and stores.
  void AddRecordTime(int secs);
  // The 1-based position of the first stored second in the same eventInterval step as secs (only a
  // whole secs / eventInterval can match); 0 when none does or the interval is 0.
  int Playtime2Val(int eventInterval, float secs);
};
