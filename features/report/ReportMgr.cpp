/*
 * Turns play-time and report events into stored lists. Init creates the key of the report types,
 * restores one item for each stored type and creates the two history keys before it subscribes, so
 * the handlers can use them without null checks. Both handlers first ask IsEnableRecord. The coin
 * and income lists get one value each per sample, so equal positions belong to the same moment.
 */
#include "features/report/ReportMgr.h"

#include <cmath>

#include "engine/core/Log.h"
#include "framework/events/EventManager.h"
#include "framework/singleton/SingletonRegistry.h"
#include "framework/util/Util.h"
#include "park/economy/PlayTimeMgr.h"
#include "park/model/CoinMgr.h"
#include "park/model/FactoryMgr.h"
#include "shell/events/AppEvents.h"

using Pebblekit::EventManager;

namespace {

// The default rounding mode rounds half to even.
double Whole(double value) { return std::nearbyint(value); }

void Append(Pebblekit::DoubleListCfgKey& list, double value) {
  list.MutableVal().push_back(value);
  list.Save();
}

std::string ShortList(Pebblekit::DoubleListCfgKey& list) {
  std::string text;
  for (const double value : list.Val()) {
    if (!text.empty()) text += ",";
    text += Util::ShortStr(value, false, false);
  }
  return text;
}

}  // namespace

void ReportMgr::SwitchOn() {
  // IsEnabled is static and outlives the instance, so its reset is registered separately.
  SingletonRegistry::Track(&ReportMgr::ResetSwitch);
  IsEnabled = true;
}

ReportMgr::~ReportMgr() {
  // EventManager must not keep a handler that points to a destroyed object; both removals mirror
  // the additions in Init.
  EventManager::RemoveListener<LGPlayTimeChange>(this, &ReportMgr::OnPlayTimeChange);
  EventManager::RemoveListener<LGEventReportEvent>(this, &ReportMgr::OnReportEvent);
}

void ReportMgr::Init() {
  mReportEventKeys = std::make_unique<Pebblekit::StrListCfgKey>("ReportMgr_ReportKeys", std::vector<std::string>{});
  LoadReports();
  mHistoryCoins = std::make_unique<Pebblekit::DoubleListCfgKey>("ReportMgr_HistoryCoins", std::vector<double>{});
  mHistoryIncomes = std::make_unique<Pebblekit::DoubleListCfgKey>("ReportMgr_HistoryIncomes", std::vector<double>{});
  EventManager::AddListener<LGPlayTimeChange>(this, &ReportMgr::OnPlayTimeChange);
  EventManager::AddListener<LGEventReportEvent>(this, &ReportMgr::OnReportEvent);
  SwitchOn();
}

void ReportMgr::LoadReports() {
  for (const std::string& type : mReportEventKeys->Val()) {
    // A type already in the map keeps its item, so a repeated key or a second call replaces
    // nothing.
    if (!mReportEvents.Contains(type)) mReportEvents.Set(type, std::make_unique<ReportEventItem>(type));
  }
}

ReportEventItem& ReportMgr::GetOrCreateReport(const std::string& eventType) {
  if (auto* item = mReportEvents.Find(eventType)) return **item;
  // The type goes into the stored key list as well as the map, because LoadReports can restore
  // only the types listed there. The seconds themselves are kept by the item.
  mReportEventKeys->MutableVal().push_back(eventType);
  mReportEventKeys->Save();
  return *mReportEvents.Set(eventType, std::make_unique<ReportEventItem>(eventType));
}

bool ReportMgr::IsEnableRecord() const {
  Tidewell::PlayTimeMgr* playTime = Tidewell::PlayTimeMgr::IsEnabled ? Tidewell::PlayTimeMgr::Instance() : nullptr;
  // Without an enabled PlayTimeMgr nothing is recorded. The limit is exclusive: at exactly 3600
  // seconds the answer is already false.
  return playTime && playTime->mPlaySecs() < RecoredSecs;
}

void ReportMgr::OnPlayTimeChange(const LGPlayTimeChange& /*evt*/) {
  if (!IsEnableRecord()) return;
  Tidewell::CoinMgr* coins = Tidewell::CoinMgr::IsEnabled ? Tidewell::CoinMgr::Instance() : nullptr;
  if (!coins) return;
  // Samples are stored as whole numbers: 2.5 becomes 2 and 3.5 becomes 4.
  Append(*mHistoryCoins, Whole(coins->mCoinBean().mTotal()));
  Append(*mHistoryIncomes, Whole(Tidewell::FactoryMgr::Instance().IncomeBasePerSec()));
}

void ReportMgr::OnReportEvent(const LGEventReportEvent& evt) {
  if (!IsEnableRecord()) return;
  // IsEnableRecord has just proved that the instance exists. The cast below drops the fraction, so
  // 59.9 is stored as 59.
  const double secs = Tidewell::PlayTimeMgr::Instance()->mPlaySecs();
  GetOrCreateReport(evt.mReportType).AddRecordTime(static_cast<int>(secs));
}

void ReportMgr::DebugHistory() {
  engine::Log::Info(ShortList(*mHistoryCoins));
  engine::Log::Info(ShortList(*mHistoryIncomes));
}
