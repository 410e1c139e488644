#pragma once
// The no-ads entitlement, owned for good or until a stored end time, and the per-day counts of the
// rewards it hands out without an ad, so that each placement stays capped per local calendar day.
//
// A day's count lives in a plain int key whose name carries the local date
// ("NoAdLimit_CommonAD_Spin_2025_03_09"); every name written is listed under "NoAdLimit_Keys" so that the
// keys of other days can be deleted when the app loses focus.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "framework/prefs/BoolCfgKey.h"
#include "framework/prefs/IntCfgKey.h"
#include "framework/prefs/LongCfgKey.h"
#include "framework/prefs/StrListCfgKey.h"
#include "framework/singleton/LogicSingleton.h"
#include "monetisation/RewardTypes.h"

class LGEventPurchaseSuccess;

class NoAdMgr : public LogicSingleton<NoAdMgr> {
 public:
  static constexpr std::int32_t kTmpNoAdSecs = 604800;
  // More cached day keys than this and the cache starts again empty.
  static constexpr std::size_t kMaxCachedLimits = 20;

  // Set at the end of Init; the launch object clears stale day counts only while it is set.
  inline static bool IsEnabled = false;

  NoAdMgr();

  void Init() override;

  bool IsNoAd();
  bool IsNoAdForever();
  // Seconds left of the timed period; 0 when none was bought or it has ended.
  double LeftTimeOfNoAd();
  // The designer's banner switch, unless no-ads is owned.
  bool mIsShowBanner();
  // Shows or hides the banner as mIsShowBanner says.
  void ProcessBanner();

  // Extends a running period by secs, or starts one of secs from now.
  void IncNoAdForSecs(std::int32_t secs);
  void NoAd();

  // Today's counter key of the placement; the date is read at each call.
  Pebblekit::IntCfgKey& QueryLimitCfg(CommonAdType limitActionType);
  // Today's count, never below 0.
  std::int32_t QueryUsedCount(CommonAdType limitActionType);
  // Counts only while no-ads is owned; the count stays within 0 and the largest int.
  void IncLimitCount(CommonAdType limitActionType, std::int32_t count);
  // Whether no-ads is owned and today's count of the placement has reached maxCount.
  bool IsLimiteForMax(CommonAdType limitActionType, std::int32_t maxCount);
  // Deletes the counter keys of every day but today.
  void ClearNoUsedData();
  void Clear() {}

  static void ResetSwitch() { IsEnabled = false; }
  // The key name of a placement's count on a local date ("yyyy_MM_dd").
  static std::string LimitKeyName(CommonAdType limitActionType, std::string_view date);

 private:
  void OnPurchaseSuccess(const LGEventPurchaseSuccess& evt);
  void NotifyNoAdChange();
  void DropCachedLimits();

  std::unique_ptr<Pebblekit::BoolCfgKey> mNoAd;
  std::unique_ptr<Pebblekit::LongCfgKey> mNoAdEndTime;
  engine::OrderedMap<std::string, std::unique_ptr<Pebblekit::IntCfgKey>> mLimits;
  Pebblekit::StrListCfgKey mKeys;
};
