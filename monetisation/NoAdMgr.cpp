/*
 * Tracks whether the player owns no-ads, for good or until an end time, and counts the ads skipped
 * per placement and day. Purchases change the stored ownership, then refresh the banner and
 * broadcast the change. Each daily count has its own preference key, named by placement and date;
 * mLimits caches the key objects, and mKeys remembers their names so that old days can be deleted.
 * Init must run before ownership is changed, since it creates the keys being written.
 */
#include "monetisation/NoAdMgr.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/Culture.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/PrefStore.h"
#include "framework/events/EventManager.h"
#include "framework/prefs/CfgPublicData.h"
#include "framework/util/Util.h"
#include "shell/DataMgr.h"
#include "shell/events/AdEvents.h"
#include "shell/events/AppEvents.h"
#include "shell/events/ShopEvents.h"

using Pebblekit::EventManager;

namespace {

constexpr float kTmpNoAdPrice = 2.99f;
constexpr float kForeverNoAdPrice = 4.99f;

// The local date is part of the count names, so each local day starts with fresh counts.
std::string Today() { return engine::Culture::FormatDateUnderscore(engine::WallClock::NowLocal()); }

// The product ids the data manager names; its defaults without one.
std::string TmpNoAdId() {
  const DataMgr* dataMgr = DataMgr::Instance();
  return dataMgr ? dataMgr->mTmpNoAd : std::string("noadslite");
}

std::string ForeverNoAdId() {
  const DataMgr* dataMgr = DataMgr::Instance();
  return dataMgr ? dataMgr->mForeverNoAd : std::string("noadsplus");
}

}  // namespace

NoAdMgr::NoAdMgr() : mKeys("NoAdLimit_Keys", {}) {}

void NoAdMgr::Init() {
  // Both keys must exist before ProcessBanner below, which reads them through IsNoAd.
  mNoAd = std::make_unique<Pebblekit::BoolCfgKey>("Global_NoAd", false);
  mNoAdEndTime = std::make_unique<Pebblekit::LongCfgKey>("Global_NoAd_EndTime", 0);
  if (DataMgr* dataMgr = DataMgr::Instance()) {
    dataMgr->AddIAPData(TmpNoAdId(), true, kTmpNoAdPrice, "-", engine::EnumName(RewardType::TmpNoAD));
    dataMgr->AddIAPData(ForeverNoAdId(), false, kForeverNoAdPrice, "-", engine::EnumName(RewardType::ForeverNoAD));
  }
  EventManager::AddListener(this, &NoAdMgr::OnPurchaseSuccess);
  ProcessBanner();
  SingletonRegistry::Track(&NoAdMgr::ResetSwitch);
  IsEnabled = true;
}

bool NoAdMgr::IsNoAd() { return IsNoAdForever() || LeftTimeOfNoAd() > 0.0; }

bool NoAdMgr::IsNoAdForever() { return mNoAd && mNoAd->Val(); }

double NoAdMgr::LeftTimeOfNoAd() {
  // Before Init there is no key and so no time left, which lets ownership be queried early.
  if (!mNoAdEndTime) return 0.0;
  const std::int64_t end = mNoAdEndTime->Val();
  // Zero is the default and stands for no timed purchase.
  if (end == 0) return 0.0;
  // The end is kept in the same local wall-clock seconds as Util returns: an end of 1000 at 940.5
  // leaves 59.5.
  const double left = static_cast<double>(end) - Util::CurrentSecondsOfDouble();
  return left > 0.0 ? left : 0.0;
}

bool NoAdMgr::mIsShowBanner() {
  const DataMgr* dataMgr = DataMgr::Instance();
  return dataMgr && dataMgr->mIsShowBanner && !IsNoAd();
}

void NoAdMgr::ProcessBanner() {
  DataMgr* dataMgr = DataMgr::Instance();
  if (!dataMgr) return;
  const bool show = mIsShowBanner();
  engine::Log::Info(engine::Culture::Format("NoAdMgr ProcessBanner show:{0}", show));
  if (show) {
    dataMgr->ShowBannerAD();
  } else {
    dataMgr->HideBannerAD();
  }
}

void NoAdMgr::OnPurchaseSuccess(const LGEventPurchaseSuccess& evt) {
  if (evt.mPurchaseID == TmpNoAdId()) IncNoAdForSecs(kTmpNoAdSecs);
  if (evt.mPurchaseID == ForeverNoAdId()) NoAd();
}

void NoAdMgr::IncNoAdForSecs(std::int32_t secs) {
  // A running period is extended from its end, so no paid time is lost: with 100 seconds left,
  // adding 500 leaves 600. An expired one starts from now.
  const std::int64_t from = LeftTimeOfNoAd() > 0.0 ? mNoAdEndTime->Val() : Util::CurrentSeconds();
  mNoAdEndTime->SetVal(from + secs);
  // The banner goes at once, not at the next start.
  ProcessBanner();
  NotifyNoAdChange();
}

void NoAdMgr::NoAd() {
  mNoAd->SetVal(true);
  ProcessBanner();
  NotifyNoAdChange();
}

void NoAdMgr::NotifyNoAdChange() {
  // The save request goes out before listeners learn of the new state.
  EventManager::Broadcast(LGEventGameSave{});
  EventManager::Broadcast(LGEventNoAdChange(IsNoAd()));
}

std::string NoAdMgr::LimitKeyName(CommonAdType limitActionType, std::string_view date) {
  return "NoAdLimit_" + std::string(engine::EnumName(limitActionType)) + "_" + std::string(date);
}

// Finds or creates today's count for the placement. The reference belongs to the cache and dies
// when the cache is dropped, so use it before querying another placement.
Pebblekit::IntCfgKey& NoAdMgr::QueryLimitCfg(CommonAdType limitActionType) {
  const std::string name = LimitKeyName(limitActionType, Today());
  if (auto* cached = mLimits.Find(name)) return **cached;
  // Tested before inserting, so the cache can hold one entry more than kMaxCachedLimits before it
  // is emptied.
  if (mLimits.Size() > kMaxCachedLimits) DropCachedLimits();
  return *mLimits.Set(name, std::make_unique<Pebblekit::IntCfgKey>(name, 0));
}

void NoAdMgr::DropCachedLimits() {
  // The stored counts stay; only the names are forgotten, so the keys can be made again.
  for (const auto& [name, key] : mLimits) Pebblekit::CfgPublicData::Remove(name);
  // The names are unregistered first, while the entries that hold them still exist.
  mLimits.Clear();
}

std::int32_t NoAdMgr::QueryUsedCount(CommonAdType limitActionType) {
  // A negative stored value counts as 0.
  return std::max(QueryLimitCfg(limitActionType).Val(), 0);
}

void NoAdMgr::IncLimitCount(CommonAdType limitActionType, std::int32_t count) {
  // Without no-ads there is nothing to limit, so watched ads are not counted.
  if (!IsNoAd()) return;
  Pebblekit::IntCfgKey& key = QueryLimitCfg(limitActionType);
  // Added in 64 bits and clamped: 2147483647 plus 1 stays at 2147483647 instead of wrapping.
  const std::int64_t sum = std::int64_t{std::max(key.Val(), 0)} + count;
  key.SetVal(static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max())));
  const std::vector<std::string>& names = mKeys.Val();
  // Each name is listed once, on its first count of the day, so that ClearNoUsedData can find it
  // later.
  if (std::find(names.begin(), names.end(), key.Key()) == names.end()) {
    mKeys.MutableVal().push_back(key.Key());
    mKeys.Save();
  }
}

bool NoAdMgr::IsLimiteForMax(CommonAdType limitActionType, std::int32_t maxCount) {
  // With a maximum of 3, the limit is reached at 3 used and not at 2; without no-ads it is never
  // reached.
  return IsNoAd() && QueryUsedCount(limitActionType) >= maxCount;
}

void NoAdMgr::ClearNoUsedData() {
  const std::string today = Today();
  std::vector<std::string> kept;
  for (const std::string& name : mKeys.Val()) {
    engine::Log::Info("ClearNoUsedData key:" + name);
    // A name holding today's date is still in use and is kept.
    if (name.find(today) != std::string::npos) {
      kept.push_back(name);
    } else if (auto* cached = mLimits.Find(name)) {
      (*cached)->ClearData();
      // A cached key is cleared through its own object, then leaves the cache.
      mLimits.Remove(name);
    } else {
      // A name from an earlier run has no key object, so its entry is deleted straight from the
      // store.
      engine::PrefStore::Current().DeleteKey(name);
    }
  }
  // The list is replaced only after the loop, which is still reading the old one.
  mKeys.SetVal(std::move(kept));
}
