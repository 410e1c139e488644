#pragma once
// The game's data manager, one scene component: the designer-tuned numbers the other subsystems read,
// the persisted item-ID counter, the 60 s autosave and the save on request, the ad counters and the
// analytics design events, and the store hooks (this product calls no app store, so they stay empty).

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/math/Vec3.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"
#include "framework/prefs/IntCfgKey.h"
#include "framework/routine/CountDown.h"
#include "engine/resources/Sprite.h"
#include "framework/datamgr/BaseDataMgr.h"
#include "monetisation/CommonAd2CountDict.h"
#include "monetisation/RewardTypes.h"
#include "shell/HitStrings.h"
#include "shell/RefIconType.h"
#include "shell/events/AppEvents.h"

class LGEventFactoryUnlock;
class LGEventFactoryUpLevel;
class LGEventFloorUnlock;

class DataMgr : public Pebblekit::BaseDataMgr<DataMgr, LGEventSettingChange> {
 public:
  using DoneCallback = engine::Delegate<void()>;

  // Designer fields; the scene may override every default.
  HitStrings Strings;
  int MaxShowFlyTime = 60;
  int MaxAdBtnSecs = 15;
  std::vector<FlyRewardType> FlyRewardTypes = {FlyRewardType::AddHero, FlyRewardType::Boost, FlyRewardType::Coin,
                                               FlyRewardType::Profit};
  float FlyCashRewardMinSeconds = 60.0f;
  float FlyCashRewardMaxSeconds = 90.0f;
  float GoldCashRewardMinSeconds = 30.0f;
  float GoldCashRewardMaxSeconds = 90.0f;
  bool mIsShowBanner = false;
  int TriggerAdAfterSecs = 120;
  int TriggerAdAfterClickCount = 20;
  std::int64_t OfflineRewardMinSeconds = 60;
  std::int64_t OfflineRewardMaxSeconds = 300;
  float OfflineRewardDefaultMulti = 0.1f;
  int MaxAutoCollectSecs = 60;
  float IntervalOfAutoCollectSecs = 0.5f;
  int MaxProfitSecs = 60;
  float MAX_BOOST_TIME = 60.0f;
  bool mIsShowFlyTxt = true;
  bool mShowDecimal = false;
  engine::Vec3 FlyEarnTxtOffset{0.0f, 0.8f, 0.0f};
  float FlyEarnTxtRandom = 0.2f;
  float FlyTxtBaseScale = 0.1f;
  float FlyTxtMultiByLevel = 0.01f;
  bool mEnableAD = true;
  bool mCanNoAd = false;
  std::string mTmpNoAd = "noadslite";
  std::string mForeverNoAd = "noadsplus";
  int mDefaultAdLimitCount = 10;
  CommonAd2CountDict mCommonAd2CountDict;
  bool mEnableDiamond = false;
  // Research prices grow by this power of ten from one park to the next.
  static constexpr int kDefaultResearchParkCostExp = 10;
  int ResearchParkCostExp = kDefaultResearchParkCostExp;

  // Touch speed-up (nothing calls AddTouchAcc in this product, so the speed stays 1).
  bool mEnableScaleScene = true;
  float mTouchSpeed = 1.0f;
  float Touch_MaxSpeed = 2.0f;
  float Touch_MinAcc = -5.0f;
  float mTouchAcc = -5.0f;
  float Touch_MaxAcc = 5.0f;

  // The placement of the last rewarded request.
  std::optional<CommonAdType> mLastRewardADType;
  // Set by the first banner request; HideBannerAD acts only after it.
  bool mShowBannerCalled = false;

  void BindFields(engine::TemplateFields& fields);

  // Once, from start-up, with the project's short name: the base's settings, then the item-ID key, the
  // autosave, the save listeners, the ad counters and the ad wrapper's events.
  void Init(std::string resDir) override;
  void LogicUpdate() override;
  // Deletes every key of the preference store.
  void ClearData() override;
  // Flushes the preference store to disk, after OnBeforeSave.
  void SaveData();
  // Raised by every save before the store is flushed, so listeners can store what they keep up to date.
  engine::Event<> OnBeforeSave;

  // The next item ID, persisted at once under "Global_MaxItemID"; the first is 1. Once every positive
  // int has been handed out it logs an error and gives 0, which is never a valid ID.
  int NewItemID();
  // A run-time ID, not persisted; after 2147483646 it starts again at 0.
  static int NewDynamicID();
  static int mDynamicID() { return _mDynamicID; }
  // Stores 0 instead of the largest int.
  static void SetDynamicID(int value) { _mDynamicID = value == std::numeric_limits<int>::max() ? 0 : value; }
  static void ResetDynamicID() { _mDynamicID = 0; }

  // Currency icons from the icon table; none when the table has no row of the kind.
  const engine::Sprite* Sprite_Coin() const { return IconOf(RefIconType::Icon_Coin); }
  const engine::Sprite* Sprite_Diamond() const { return IconOf(RefIconType::Icon_Diamond); }
  const engine::Sprite* Sprite_Silver() const { return IconOf(RefIconType::Icon_Silver); }
  const engine::Sprite* Sprite_Biz() const { return IconOf(RefIconType::Icon_BizCoin); }
  const engine::Sprite* Sprite_AD() const { return IconOf(RefIconType::Icon_AD); }
  const engine::Sprite* Sprite_Prestige() const { return IconOf(RefIconType::Icon_Prestige); }

  // Ad gateway: every ad request of the game goes through here to the SDK bundle's ad facade.
  int CommonAD2LimitCount(CommonAdType adType) const;
  bool IsRewardADReady() const;
  bool CanShowRewardAD(CommonAdType adType) const;
  // With no-ads owned doneCallBack runs at once, without an ad; otherwise 0.1 s of scaled time after the
  // reward is earned, and never when no ad was ready.
  void ShowRewardAD(CommonAdType commonAdType, DoneCallback doneCallBack);
  bool IsInterstitialADReady() const;
  // Skipped while no-ads is owned.
  void ShowIntertitialAd();
  void ShowBannerAD();
  void HideBannerAD();
  // The room the banner takes while it is meant to show: 224112 over the screen height; else 0.
  float mBannerHeight() const;

  // Analytics design events.
  static void ReportFactoryUnlock(int facID);
  static void ReportAdRewardCount(int count);
  static void ReportAdInterCount(int count);
  static void ReportAdTotalCount(std::int64_t count);
  static void ReportFloorUnlock(int facID, int floorNum);
  static void ReportFactoryUpLevel(int facID, int level);
  static void ReportFloorPrestigeUp(int facID, int floorNum, int level);

  // Store hooks: this product calls no store, so no purchase event ever follows them.
  void AddIAPData(std::string_view id, bool isConsumable, float defaultPrice, std::string_view desc,
                  std::string_view rewardType);
  void StartPurchase(std::string_view purchaseID);
  void RestorePurchase();
  std::string CostOfPurchaseId(std::string_view purchaseID, std::string_view defaultStr) const;
  std::string_view TmpNoAdDesc() const { return "-"; }
  std::string_view ForeverNoAdDesc() const { return "-"; }
  void PauseEditorGame() {}

  void AddTouchAcc() { mTouchAcc = Touch_MaxAcc; }

  const Pebblekit::IntCfgKey* MaxItemIDKey() const { return mMaxItemID.get(); }
  const Pebblekit::IntCfgKey* AdRewardCountKey() const { return mKeyAdRewardCount.get(); }
  const Pebblekit::IntCfgKey* AdInterCountKey() const { return mKeyAdInterCount.get(); }
  const Pebblekit::CountDown* SaveDataCountDown() const { return mSaveDataCountDown.get(); }
  bool IsInitialised() const { return mMaxItemID != nullptr; }

 private:
  void OnFactoryUnlock(const LGEventFactoryUnlock& evt);
  void OnFactoryUpLevel(const LGEventFactoryUpLevel& evt);
  void OnFloorUnlock(const LGEventFloorUnlock& evt);
  void OnGameSave(const LGEventGameSave& evt);
  void UpdateTouchSpeed(float dt);
  const engine::Sprite* IconOf(RefIconType type) const;
  // Relays of the ad wrapper's events.
  void OnRVLoadSucceed();
  void OnRVRewardUser();
  void OnInterShown();

  static inline int _mDynamicID = 0;
  std::unique_ptr<Pebblekit::IntCfgKey> mMaxItemID;
  std::unique_ptr<Pebblekit::IntCfgKey> mKeyAdRewardCount;
  std::unique_ptr<Pebblekit::IntCfgKey> mKeyAdInterCount;
  std::unique_ptr<Pebblekit::CountDown> mSaveDataCountDown;
};

inline const engine::ComponentRegistrar<DataMgr> registerDataMgr;
