/*
 * Joins the game to its ads, saves and analytics. Init creates the persisted counters and
 * subscribes to game and ad events; from then on LogicUpdate drives the autosave, and unlock,
 * level-up and save events flush at once through the same SaveData. Ad requests pass through the
 * no-ads check to AdManager, and their outcome returns separately through AdsHandler's events,
 * which are rebroadcast, counted and reported. The Report methods only format and send, so they
 * need no Init.
 */
#include "shell/DataMgr.h"

#include <algorithm>
#include <limits>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/camera/Screen.h"
#include "engine/prefs/PrefStore.h"
#include "engine/services/TelemetryAnalytics.h"
#include "framework/camera/CameraMgr.h"
#include "framework/events/EventManager.h"
#include "monetisation/AdTriggerMgr.h"
#include "monetisation/NoAdMgr.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/AdsHandler.h"
#include "shell/RefIcon.h"
#include "shell/events/AdEvents.h"
#include "shell/events/AppEvents.h"
#include "shell/events/FloorAndHeroEvents.h"
#include "shell/events/ParkEvents.h"
#include "ui/toast/MsgTipWindow.h"

using Kestrel::AdManager;
using Kestrel::Bundles::Internal::AdsHandler;
using Pebblekit::EventManager;

namespace {

constexpr float kSaveDataSecs = 60.0f;

// One design event: the id, then ":" and the parts joined by "_".
void SendDesignEvent(std::string_view name, std::initializer_list<std::string> parts) {
  // The parts "0012" and "003" under "FloorUnlock" give "FloorUnlock:0012_003".
  std::string id(name);
  id += ':';
  bool first = true;
  for (const std::string& part : parts) {
    if (!first) id += '_';
    id += part;
    first = false;
  }
  engine::AnalyticsService::DesignEvent(id);
}

// One more, stopping at the largest int: these counters only grow.
int Incremented(int count) { return count == std::numeric_limits<int>::max() ? count : count + 1; }

// Null when the feature is off or has no instance, so callers must test the result.
NoAdMgr* NoAds() { return NoAdMgr::IsEnabled ? NoAdMgr::Instance() : nullptr; }

// No manager counts as no-ads not owned, so ads stay on.
bool IsNoAd() {
  NoAdMgr* noAds = NoAds();
  return noAds && noAds->IsNoAd();
}

void ResetAdTrigger() {
  if (!AdTriggerMgr::IsEnabled) return;
  if (AdTriggerMgr* trigger = AdTriggerMgr::Instance()) trigger->ResetTrigger();
}

}  // namespace

// Each text is the key under which a scene value reaches its field; a designer field without a
// line here keeps its default. Run-time state such as mTouchSpeed and mLastRewardADType is left
// out.
void DataMgr::BindFields(engine::TemplateFields& fields) {
  fields("Strings.DebugForRewardAD", Strings.DebugForRewardAD);
  fields("Strings.DebugForNoRewardAD", Strings.DebugForNoRewardAD);
  fields("Strings.DebugForIntertitialAd", Strings.DebugForIntertitialAd);
  fields("Strings.DebugForNoIntertitialAd", Strings.DebugForNoIntertitialAd);
  fields("MaxShowFlyTime", MaxShowFlyTime);
  fields("MaxAdBtnSecs", MaxAdBtnSecs);
  fields("FlyRewardTypes", FlyRewardTypes);
  fields("FlyCashRewardMinSeconds", FlyCashRewardMinSeconds);
  fields("FlyCashRewardMaxSeconds", FlyCashRewardMaxSeconds);
  fields("GoldCashRewardMinSeconds", GoldCashRewardMinSeconds);
  fields("GoldCashRewardMaxSeconds", GoldCashRewardMaxSeconds);
  fields("mIsShowBanner", mIsShowBanner);
  fields("TriggerAdAfterSecs", TriggerAdAfterSecs);
  fields("TriggerAdAfterClickCount", TriggerAdAfterClickCount);
  fields("OfflineRewardMinSeconds", OfflineRewardMinSeconds);
  fields("OfflineRewardMaxSeconds", OfflineRewardMaxSeconds);
  fields("OfflineRewardDefaultMulti", OfflineRewardDefaultMulti);
  fields("MaxAutoCollectSecs", MaxAutoCollectSecs);
  fields("IntervalOfAutoCollectSecs", IntervalOfAutoCollectSecs);
  fields("MaxProfitSecs", MaxProfitSecs);
  fields("MAX_BOOST_TIME", MAX_BOOST_TIME);
  fields("mIsShowFlyTxt", mIsShowFlyTxt);
  fields("mShowDecimal", mShowDecimal);
  fields("FlyEarnTxtOffset", FlyEarnTxtOffset);
  fields("FlyEarnTxtRandom", FlyEarnTxtRandom);
  fields("FlyTxtBaseScale", FlyTxtBaseScale);
  fields("FlyTxtMultiByLevel", FlyTxtMultiByLevel);
  fields("mEnableAD", mEnableAD);
  fields("mCanNoAd", mCanNoAd);
  fields("mTmpNoAd", mTmpNoAd);
  fields("mForeverNoAd", mForeverNoAd);
  fields("mDefaultAdLimitCount", mDefaultAdLimitCount);
  fields("mCommonAd2CountDict", mCommonAd2CountDict);
  fields("mEnableDiamond", mEnableDiamond);
  fields("ResearchParkCostExp", ResearchParkCostExp);
  fields("mEnableScaleScene", mEnableScaleScene);
  fields("Touch_MaxSpeed", Touch_MaxSpeed);
  fields("Touch_MinAcc", Touch_MinAcc);
  fields("Touch_MaxAcc", Touch_MaxAcc);
}

void DataMgr::Init(std::string resDir) {
  BaseDataMgr::Init(std::move(resDir));
  // IsInitialised turns true here, before the rest of the set-up is done.
  mMaxItemID = std::make_unique<Pebblekit::IntCfgKey>("Global_MaxItemID", 0);
  mSaveDataCountDown = std::make_unique<Pebblekit::CountDown>(kSaveDataSecs, [this] { SaveData(); }, "SaveData");
  EventManager::AddListener(this, &DataMgr::OnFactoryUnlock);
  EventManager::AddListener(this, &DataMgr::OnFactoryUpLevel);
  EventManager::AddListener(this, &DataMgr::OnFloorUnlock);
  EventManager::AddListener(this, &DataMgr::OnGameSave);
  mKeyAdRewardCount = std::make_unique<Pebblekit::IntCfgKey>("Global_AdRewardCount", 0);
  mKeyAdInterCount = std::make_unique<Pebblekit::IntCfgKey>("Global_AdInterCount", 0);
  // Subscribe only after the ad counters exist: the handlers below use them without a null check.
  AdsHandler& ads = AdsHandler::Instance();
  ads.OnRVLoadSucceedEvent.Add({this, &DataMgr::OnRVLoadSucceed});
  ads.OnRVRewardUserEvent.Add({this, &DataMgr::OnRVRewardUser});
  ads.OnInterShownEvent.Add({this, &DataMgr::OnInterShown});
}

void DataMgr::OnRVLoadSucceed() {
  engine::Log::Info("DataMgr OnRVLoadSucceedEvent");
  EventManager::Broadcast(LGRVLoadSucceed{});
}

void DataMgr::OnRVRewardUser() {
  engine::Log::Info("DataMgr LGRVRewardUser");
  // The placement comes from the last request, not from the ad itself; an empty value goes out if
  // nothing was requested yet. The broadcast precedes the count, so a listener must not expect
  // this reward in it.
  EventManager::Broadcast(mLastRewardADType ? LGRVRewardUser(*mLastRewardADType) : LGRVRewardUser(EnumValue()));
  mKeyAdRewardCount->SetVal(Incremented(mKeyAdRewardCount->Val()));
  ReportAdRewardCount(mKeyAdRewardCount->Val());
  // Widened before adding, since two counters near the int limit would overflow their sum. Counts
  // of 7 and 3 report 10.
  ReportAdTotalCount(std::int64_t{mKeyAdRewardCount->Val()} + mKeyAdInterCount->Val());
}

void DataMgr::OnInterShown() {
  engine::Log::Info("DataMgr OnInterShownEvent");
  EventManager::Broadcast(LGInterShown{});
  // Counted on the shown event, not in ShowIntertitialAd, so requests that show nothing do not add
  // up.
  mKeyAdInterCount->SetVal(Incremented(mKeyAdInterCount->Val()));
  ReportAdInterCount(mKeyAdInterCount->Val());
  ReportAdTotalCount(std::int64_t{mKeyAdRewardCount->Val()} + mKeyAdInterCount->Val());
}

void DataMgr::LogicUpdate() {
  BaseDataMgr::LogicUpdate();
  UpdateTouchSpeed(engine::Time::frameDelta());
  // Guarded so that frames before Init pass without an autosave.
  if (mSaveDataCountDown) mSaveDataCountDown->Tick();
}

// Lets a touch boost fade. With the defaults and steps of 0.1 s, an acceleration of 5 becomes 3.5,
// 2, 0.5 and then -5, while the speed goes 1.35, 1.55, 1.6, 1.1 and back to 1.
void DataMgr::UpdateTouchSpeed(float dt) {
  mTouchAcc += dt * Touch_MaxAcc * -3.0f;
  // Once the boost is spent, braking starts at full strength rather than building up.
  if (mTouchAcc < 0.0f) mTouchAcc = Touch_MinAcc;
  // Both clamps need ordered bounds: scene values must keep Touch_MinAcc at or below Touch_MaxAcc,
  // and Touch_MaxSpeed at 1 or more.
  mTouchAcc = std::clamp(mTouchAcc, Touch_MinAcc, Touch_MaxAcc);
  mTouchSpeed = std::clamp(mTouchSpeed + mTouchAcc * dt, 1.0f, Touch_MaxSpeed);
  if (!mEnableScaleScene) return;
  if (Pebblekit::CameraMgr* cameraMgr = Pebblekit::CameraMgr::Instance()) {
    // Speed 1 gives scale 1; speed 2 with a maximum of 2 gives 1.05.
    cameraMgr->ScaleScene((mTouchSpeed - 1.0f) * 0.1f / Touch_MaxSpeed + 1.0f);
  }
}

// Touches only the store: the run-time ID counter keeps its value and OnBeforeSave is not raised.
void DataMgr::ClearData() { engine::PrefStore::Current().DeleteAll(); }

void DataMgr::SaveData() {
  engine::Log::Info("DataMgr SaveData");
  // A listener must not call SaveData from here, or it would re-enter without end.
  OnBeforeSave.Invoke();
  engine::PrefStore::Current().Save();
}

// These saves leave the autosave countdown running as it was.
void DataMgr::OnFactoryUnlock(const LGEventFactoryUnlock& /*evt*/) { SaveData(); }
void DataMgr::OnFactoryUpLevel(const LGEventFactoryUpLevel& /*evt*/) { SaveData(); }
void DataMgr::OnFloorUnlock(const LGEventFloorUnlock& /*evt*/) { SaveData(); }
void DataMgr::OnGameSave(const LGEventGameSave& /*evt*/) { SaveData(); }

int DataMgr::NewItemID() {
  if (!mMaxItemID) {
    engine::Log::Error("DataMgr NewItemID before Init");
    return 0;
  }
  // The key holds the last ID given out: 41 stored means 42 is next.
  const int last = mMaxItemID->Val();
  if (last == std::numeric_limits<int>::max()) {
    engine::Log::Error("DataMgr NewItemID: every item ID has been handed out");
    return 0;
  }
  mMaxItemID->SetVal(last + 1);
  return last + 1;
}

// SetDynamicID never stores the largest int, so adding 1 cannot overflow. IDs can repeat after the
// restart.
int DataMgr::NewDynamicID() {
  const int id = _mDynamicID;
  SetDynamicID(id + 1);
  return id;
}

int DataMgr::CommonAD2LimitCount(CommonAdType adType) const {
  // An entry of 0 is still an entry and beats the default.
  if (const int* count = mCommonAd2CountDict.Find(adType)) return *count;
  return mDefaultAdLimitCount;
}

const engine::Sprite* DataMgr::IconOf(RefIconType type) const {
  const RefIcon* row = RefIcon::GetRefByType(type);
  return row ? ProjectRefTexture(row->IconStr) : nullptr;
}

bool DataMgr::IsRewardADReady() const { return AdManager::Instance().IsRewardADReady(); }

// The limit applies only while a no-ads manager exists. ShowRewardAD checks neither mEnableAD nor
// the limit, so a caller that needs them must ask here first.
bool DataMgr::CanShowRewardAD(CommonAdType adType) const {
  if (!mEnableAD) return false;
  NoAdMgr* noAds = NoAds();
  const bool limited = noAds && noAds->IsLimiteForMax(adType, CommonAD2LimitCount(adType));
  return IsRewardADReady() && !limited;
}

void DataMgr::ShowRewardAD(CommonAdType commonAdType, DoneCallback doneCallBack) {
  engine::Log::Info(engine::Culture::Format("DataMgr commonAdType:{0}", engine::EnumName(commonAdType)));
  // Set before the early returns, so it names the last request even if no ad followed.
  mLastRewardADType = commonAdType;
  ResetAdTrigger();
  // This path neither broadcasts a reward nor raises the ad counter.
  if (IsNoAd()) {
    doneCallBack();
    return;
  }
  AdManager& ads = AdManager::Instance();
  if (!ads.IsRewardADReady()) {
    MsgTipWindow::Show("Please wait, AD not ready");
    return;
  }
  ads.ShowRewardAD(engine::EnumName(commonAdType), std::move(doneCallBack), {});
}

bool DataMgr::IsInterstitialADReady() const { return AdManager::Instance().IsInterstitialADReady(); }

void DataMgr::ShowIntertitialAd() {
  engine::Log::Info("DataMgr  ShowInterstitialAD ");
  // The trigger restarts even when no-ads then skips the ad.
  ResetAdTrigger();
  if (IsNoAd()) return;
  AdManager::Instance().ShowInterstitialAD();
}

void DataMgr::ShowBannerAD() {
  mShowBannerCalled = true;
  AdManager::Instance().ShowBannerAD();
}

void DataMgr::HideBannerAD() {
  // The flag stays set after hiding, so later calls are passed on as well.
  if (mShowBannerCalled) AdManager::Instance().HideBannerAD();
}

float DataMgr::mBannerHeight() const {
  constexpr float kBannerArea = 224112.0f;
  NoAdMgr* noAds = NoAds();
  // Asks the no-ads manager, not this class's own mIsShowBanner field. A height of 1920 gives
  // about 116.7, and a taller screen gives less.
  return noAds && noAds->mIsShowBanner() ? kBannerArea / static_cast<float>(engine::Screen::height()) : 0.0f;
}

// Sent only when called: OnFactoryUnlock saves but does not report.
void DataMgr::ReportFactoryUnlock(int facID) {
  SendDesignEvent("FactoryUnlock", {engine::Culture::FormatPadded(facID, 4)});
}

void DataMgr::ReportAdRewardCount(int count) {
  SendDesignEvent("AdRewardCount", {engine::Culture::FormatPadded(count, 4)});
}

void DataMgr::ReportAdInterCount(int count) {
  SendDesignEvent("AdInterCount", {engine::Culture::FormatPadded(count, 4)});
}

void DataMgr::ReportAdTotalCount(std::int64_t count) {
  SendDesignEvent("AdTotalCount", {engine::Culture::FormatPadded(count, 4)});
}

void DataMgr::ReportFloorUnlock(int facID, int floorNum) {
  SendDesignEvent("FloorUnlock", {engine::Culture::FormatPadded(facID, 4), engine::Culture::FormatPadded(floorNum, 3)});
}

void DataMgr::ReportFactoryUpLevel(int facID, int level) {
  SendDesignEvent("FactoryUpLevel", {engine::Culture::FormatPadded(facID, 4), engine::Culture::FormatPadded(level, 3)});
}

void DataMgr::ReportFloorPrestigeUp(int facID, int floorNum, int level) {
  SendDesignEvent("PrestigeUp", {engine::Culture::FormatPadded(facID, 4), engine::Culture::FormatPadded(floorNum, 3),
                                 engine::Culture::FormatPadded(level, 3)});
}

// The hooks accept calls and do nothing, so callers must not wait for a result.
void DataMgr::AddIAPData(std::string_view /*id*/, bool /*isConsumable*/, float /*defaultPrice*/,
                         std::string_view /*desc*/, std::string_view /*rewardType*/) {}

void DataMgr::StartPurchase(std::string_view /*purchaseID*/) {}

void DataMgr::RestorePurchase() {}

// Whatever the ID, the caller gets its own fallback text back, as a copy that outlives the view.
std::string DataMgr::CostOfPurchaseId(std::string_view /*purchaseID*/, std::string_view defaultStr) const {
  return std::string(defaultStr);
}
