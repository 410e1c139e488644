#pragma once
// One shop item: its row, its free uses and today's purchases, and the buy flow. Every purchase that
// completes ends with one LGEventShopBuyItem; one that waits for an ad or the store sends it when it
// completes, and an ad that never pays out sends none and costs nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "framework/prefs/IntCfgKey.h"
#include "framework/prefs/IntDayCfgKey.h"
#include "monetisation/shop/RefShop.h"

class ShopItemInfo : public engine::Trackable {
 public:
  static constexpr std::int64_t kTimeWarpSecs = 60 * 60;

  const RefShop& mRefShop;
  // "Shop_{ItemId}_NumOfDay": purchases today.
  std::unique_ptr<Pebblekit::IntDayCfgKey> mKeyNumOfDay;
  // "Shop_{ItemId}_FreeNum": free uses left.
  std::unique_ptr<Pebblekit::IntCfgKey> mKeyItemFreeNum;

  explicit ShopItemInfo(const RefShop& refShop);

  bool mIsFree() { return mKeyItemFreeNum->Val() > 0; }
  void SetFreeNum(int num) { mKeyItemFreeNum->SetVal(num); }
  // CostParam as a whole number; -1 when it is none (no daily limit).
  int mDayLimit() const { return mDayLimit_; }
  bool mIsDayLimit() const { return mDayLimit_ > 0; }
  int mNumOfDay() { return mKeyNumOfDay->Val(); }
  // Whether it can be bought now: a free use, enough diamonds, a store row, or an ad or free row below
  // its daily limit.
  bool mCanUnlocked();
  // Time warp: base income per second x Value (x 60 for minutes); diamonds: Value; else 0.
  double mGoldReward();
  // The shop's description provider when set; else Value as whole minutes ("30m") for timed boosts,
  // "-" for the rest.
  std::string mDesc();

  // Pays as the row asks and grants; a row that cannot be granted is refused before anything is taken.
  void Buy();
  // Runs the registered grant of the reward kind, or the shop's own, then broadcasts the success.
  void OnBuySuccess();
  void OnBuyFail();

 private:
  void GrantOwn();
  // An ad purchase: counted against the day's limit only now that it is granted.
  void OnAdRewarded();
  void CountPurchase();

  int mDayLimit_ = -1;
};
