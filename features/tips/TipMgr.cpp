/*
 * Makes tips on timers, holds them until they are released and values the cash they offer.
 * LogicUpdate ticks the gift, gold and guide countdowns, each of which calls its Random method;
 * that method picks a table row and passes it to AddTip, which stores the tip and broadcasts its
 * ID. A listener can turn the ID into the tip with TipInfoOfID, and ReleaseTipInfo removes it,
 * which makes room for another. LogicUpdate does nothing until Init has made the countdowns.
 */
#include "features/tips/TipMgr.h"

#include <algorithm>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "features/achievements/AchievementMgr.h"
#include "features/missions/MissionMgr.h"
#include "features/research/UpgradeMgr.h"
#include "framework/events/EventManager.h"
#include "framework/singleton/SingletonRegistry.h"
#include "monetisation/shop/ShopMgr.h"
#include "monetisation/spin/SpinMgr.h"
#include "park/model/FactoryMgr.h"
#include "shell/DataMgr.h"
#include "shell/events/FeatureEvents.h"

namespace {

// The gold interval shrinks by 50 s per whole GoldProduct bonus.
constexpr float kGoldBonusStep = -0.02f;
constexpr float kFirstGiftChance = 1.0f;
constexpr float kGiftChance = 0.5f;

// A uniform index below count; none for an empty range.
std::optional<int> RandomIndex(std::size_t count) {
  if (count == 0) return std::nullopt;
  return engine::Random::Range(0, static_cast<int>(count));
}

float Now() { return static_cast<float>(engine::Time::elapsed()); }

UpgradeMgr* Research() { return UpgradeMgr::IsEnabled ? UpgradeMgr::Instance() : nullptr; }

// The first gift row of the kind, in table order.
const RefTipGift* FirstGift(TipGiftType type) {
  for (const auto& [index, row] : RefTipGift::cacheMap) {
    if (row->TipGiftType == type) return row.get();
  }
  return nullptr;
}

}  // namespace

void TipMgr::SwitchOn() {
  SingletonRegistry::Track(&TipMgr::ResetSwitch);
  IsEnabled = true;
}

// The switch goes on last, once the countdowns exist. The early return leaves them null, which is
// what LogicUpdate tests.
void TipMgr::Init() {
  if (!UpgradeMgr::IsEnabled) {
    engine::Log::Error("TipMgr needs UpgradeMgr switched on: no tips");
    IsEnabled = false;
    return;
  }
  mGiftCountDown = std::make_unique<Pebblekit::CountDown>(baseGiftTime, engine::Delegate<void()>{this, &TipMgr::RandomGift}, "");
  mGoldCountDown = std::make_unique<Pebblekit::CountDown>(baseGoldTime, engine::Delegate<void()>{this, &TipMgr::RandomGold}, "");
  mGuideCountDown =
      std::make_unique<Pebblekit::CountDown>(randomGuideTime, engine::Delegate<void()>{this, &TipMgr::RandomGuide}, "TipGuide");
  mNewsCD = std::make_unique<Pebblekit::CountDown>(spawnTime, engine::Delegate<void()>{this, &TipMgr::RandomNews}, "");
  SwitchOn();
}

// Gift and gold tips share one limit. While it is reached, both countdowns are reset instead of
// ticked, so no waiting time builds up; the guide countdown is merely left unticked at its own
// limit.
void TipMgr::LogicUpdate() {
  if (!mGiftCountDown) return;
  if (mIsGiftFull()) {
    mGiftCountDown->Reset();
    mGoldCountDown->Reset();
  } else {
    mGiftCountDown->Tick();
    mGoldCountDown->Tick();
  }
  if (!mIsGuideFull()) mGuideCountDown->Tick();
}

// The interval is set before the chance is drawn, and a failed draw waits for the next round.
// firstGift is cleared only when a row was found, so the certain gift is not lost to a table
// without a Cash row.
void TipMgr::RandomGift() {
  mGiftCountDown->mTargetTime = baseGiftTime;
  if (engine::Random::Range(0.0f, 1.0f) > (firstGift ? kFirstGiftChance : kGiftChance)) return;
  const RefTipGift* row = FirstGift(TipGiftType::Cash);
  if (!row) return;
  firstGift = false;
  AddTip(TipType::Gift, row->ProjectIcon(), row);
}

void TipMgr::RandomGold() {
  UpgradeMgr* research = Research();
  const float bonus = research ? research->GetProfit(ProfitType::GoldProduct, Tidewell::FactoryMgr::Instance().CurFacID()) : 0.0f;
  // A bonus of 0.5 gives 180 + 0.5 / -0.02 = 155 seconds with the default base; without research
  // the base stays.
  mGoldCountDown->mTargetTime = baseGoldTime + bonus / kGoldBonusStep;
  engine::Log::Info(engine::Culture::Format("RandomGold next mTargetTime:{0}", mGoldCountDown->mTargetTime));
  const RefTipGift* row = FirstGift(TipGiftType::GoldProduct);
  if (!row) return;
  AddTip(TipType::Gift, row->ProjectIcon(), row);
}

void TipMgr::RandomGuide() {
  std::vector<const RefTipGuide*> candidates;
  for (const auto& [index, row] : RefTipGuide::cacheMap) {
    if (CanGuideShow(*row)) candidates.push_back(row.get());
  }
  const std::optional<int> pick = RandomIndex(candidates.size());
  if (!pick) return;
  const RefTipGuide& row = *candidates[static_cast<std::size_t>(*pick)];
  // Stamped before the broadcast, so a listener asking CanGuideShow already sees this kind as
  // used.
  UseGuide(row);
  AddTip(TipType::Guide, row.ProjectIcon(), &row);
}

void TipMgr::RandomNews() {
  std::vector<const RefTipNew*> rows;
  for (const auto& [index, row] : RefTipNew::cacheMap) rows.push_back(row.get());
  const std::optional<int> pick = RandomIndex(rows.size());
  if (!pick) {
    if (!mLoggedNoNews) engine::Log::Warning("TipMgr RandomNews: the news table is empty");
    mLoggedNoNews = true;
    return;
  }
  const RefTipNew& row = *rows[static_cast<std::size_t>(*pick)];
  AddTip(TipType::News, row.ProjectIcon(), &row);
}

// The tips are allocated singly, so the pointer stays good while others are added or removed,
// until this tip is released.
TipInfo* TipMgr::TipInfoOfID(int tipID) const {
  for (const auto& info : mShowInfos) {
    if (info->mTipID == tipID) return info.get();
  }
  return nullptr;
}

void TipMgr::ReleaseTipInfo(const TipInfo& info) {
  // The ID is copied because info may be the very tip that is erased.
  const int id = info.mTipID;
  std::erase_if(mShowInfos, [id](const std::unique_ptr<TipInfo>& shown) { return shown->mTipID == id; });
}

// With an income of 100 per second, 60 drawn seconds and a bonus of 0.5 the result is 100 * 60 *
// 1.5 = 9000. The bonus counts as 0 without research.
double TipMgr::mGiftReward() const {
  const DataMgr* dataMgr = DataMgr::Instance();
  const float minSecs = dataMgr ? dataMgr->GoldCashRewardMinSeconds : 30.0f;
  const float maxSecs = dataMgr ? dataMgr->GoldCashRewardMaxSeconds : 90.0f;
  const float secs = engine::Random::Range(minSecs, maxSecs);
  UpgradeMgr* research = Research();
  const float cash = research ? research->GetProfit(ProfitType::FreeCash, 0) : 0.0f;
  engine::Log::Info(engine::Culture::Format("mGiftReward secs:{0}, FreeCashMulti:{1}", secs, cash));
  return Tidewell::FactoryMgr::Instance().IncomeBasePerSec() * secs * (1.0 + cash);
}

bool TipMgr::CanGuideShow(const RefTipGuide& guide) {
  if (!IsGuideFeatureOn(guide.TipGuideType)) {
    if (std::ranges::find(mLoggedOffGuides, guide.TipGuideType) == mLoggedOffGuides.end()) {
      mLoggedOffGuides.push_back(guide.TipGuideType);
      engine::Log::Warning(engine::Culture::Format("TipMgr: guide tips of {0} skipped, the feature is off",
                                                   engine::EnumName(guide.TipGuideType)));
    }
    return false;
  }
  // A kind not shown before passes at once. With a Time of 60 and the last tip at 100, the kind is
  // refused at 150 and allowed from 160.
  const float* last = mGuideShowTimes.Find(guide.TipGuideType);
  return !last || guide.Time <= Now() - *last;
}

void TipMgr::UseGuide(const RefTipGuide& guide) { mGuideShowTimes.Set(guide.TipGuideType, Now()); }

bool TipMgr::IsGuideFeatureOn(TipGuideType type) {
  switch (type) {
    case TipGuideType::Research: return UpgradeMgr::IsEnabled;
    case TipGuideType::Achievement: return AchievementMgr::IsEnabled;
    case TipGuideType::Mission: return MissionMgr::IsEnabled;
    case TipGuideType::Shop: return ShopMgr::IsEnabled;
    case TipGuideType::Spin: return SpinMgr::IsEnabled;
  }
  return false;
}

int TipMgr::CountOf(TipType type) const {
  return static_cast<int>(std::ranges::count_if(mShowInfos, [type](const auto& info) { return info->tipType == type; }));
}

void TipMgr::AddTip(TipType type, const engine::Sprite* sprite, TipInfo::Row row) {
  const int id = DataMgr::NewDynamicID();
  // Stored before the broadcast, so listeners can look the ID up at once. The row and the sprite
  // are borrowed pointers, so the tables have to outlive the tip.
  mShowInfos.push_back(std::make_unique<TipInfo>(id, type, sprite, row));
  Pebblekit::EventManager::Broadcast(LGEventShowTip(id));
}
