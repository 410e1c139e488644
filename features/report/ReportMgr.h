#pragma once
// The play-report recorder, a development aid: during the first hour of play it stores the coin total and
// the base income at every play-time step, and the play second of every reported event, so that the
// numbers can be read back on the device. Nothing is sent anywhere.
// A switchable feature of debug builds only: start-up creates it when the debug flag and IsEnabled are set.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "features/report/ReportEventItem.h"
#include "framework/prefs/DoubleListCfgKey.h"
#include "framework/prefs/StrListCfgKey.h"
#include "framework/singleton/LogicSingleton.h"

class LGPlayTimeChange;
class LGEventReportEvent;

class ReportMgr : public LogicSingleton<ReportMgr> {
 public:
  inline static bool IsEnabled = false;
  static void SwitchOn();
  static void ResetSwitch() { IsEnabled = false; }

  // Recording stops once the stored play time reaches it.
  static constexpr float RecoredSecs = 3600.0f;

  static constexpr std::string_view ReportType_UnlockFloor = "UnlockFloor";
  static constexpr std::string_view ReportType_UpgradeFloor = "UpgradeFloor";
  static constexpr std::string_view ReportType_UpgradeIncome = "UpgradeIncome";
  static constexpr std::string_view ReportType_AddHero = "AddHero";
  static constexpr std::string_view ReportType_MergeHero = "MergeHero";

  std::unique_ptr<Pebblekit::DoubleListCfgKey> mHistoryCoins;
  std::unique_ptr<Pebblekit::DoubleListCfgKey> mHistoryIncomes;
  // Every report type seen.
  std::unique_ptr<Pebblekit::StrListCfgKey> mReportEventKeys;
  engine::OrderedMap<std::string, std::unique_ptr<ReportEventItem>> mReportEvents;

  ~ReportMgr() override;
  void Init() override;
  void LoadReports();
  ReportEventItem& GetOrCreateReport(const std::string& eventType);
  bool IsEnableRecord() const;
  void OnPlayTimeChange(const LGPlayTimeChange& evt);
  void OnReportEvent(const LGEventReportEvent& evt);
  // Logs the coin history, then the income history, as short numbers.
  void DebugHistory();
  void LogicUpdate() {}
  void Clear() {}
};
