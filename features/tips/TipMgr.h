#pragma once
// Tips: small offers that pop up over time. Repeating countdowns make waiting tips (a cash gift, a gold
// item to sell, a guide to another feature's window, news) and announce each with LGEventShowTip; a
// tip waits until the window opened from it closes. At most two gift-or-gold and two guide tips wait.
// Nothing of it is stored. A switchable feature that needs research on: the gift value and the gold
// interval read research bonuses.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "features/tips/TipInfo.h"
#include "framework/routine/CountDown.h"
#include "framework/singleton/LogicSingleton.h"

class TipMgr : public LogicSingleton<TipMgr> {
 public:
  inline static bool IsEnabled = false;
  static void SwitchOn();
  static void ResetSwitch() { IsEnabled = false; }

  // The waiting tips, oldest first.
  std::vector<std::unique_ptr<TipInfo>> mShowInfos;
  float baseGiftTime = 120.0f;
  float baseGoldTime = 180.0f;
  // The next gift tip comes for sure.
  bool firstGift = true;
  std::unique_ptr<Pebblekit::CountDown> mGiftCountDown;
  std::unique_ptr<Pebblekit::CountDown> mGoldCountDown;
  float randomGuideTime = 120.0f;
  std::unique_ptr<Pebblekit::CountDown> mGuideCountDown;
  // Game time of the last guide tip of each kind.
  engine::OrderedMap<TipGuideType, float> mGuideShowTimes;
  float spawnTime = 180.0f;
  // Never ticked: news tips come only when something calls RandomNews.
  std::unique_ptr<Pebblekit::CountDown> mNewsCD;

  // Without research switched on it logs once and stays off.
  void Init() override;
  void LogicUpdate();
  void Clear() {}

  void RandomGift();
  void RandomGold();
  void RandomGuide();
  void RandomNews();

  TipInfo* TipInfoOfID(int tipID) const;
  // Removes the waiting tip with the same ID.
  void ReleaseTipInfo(const TipInfo& info);
  // A fresh draw on every call: the income of 30 to 90 seconds, raised by the FreeCash bonus.
  double mGiftReward() const;
  bool mIsGiftFull() const { return CountOf(TipType::Gift) >= 2; }
  bool mIsGuideFull() const { return CountOf(TipType::Guide) >= 2; }
  bool mIsNewsFull() const { return CountOf(TipType::News) >= 1; }
  bool CanShowNews() const { return CountOf(TipType::Guide) == 0 && CountOf(TipType::Gift) == 0; }
  // Its kind's feature is on, and no guide tip of the kind came within the row's Time.
  bool CanGuideShow(const RefTipGuide& guide);
  void UseGuide(const RefTipGuide& guide);

  // Whether the feature a guide kind opens is switched on.
  static bool IsGuideFeatureOn(TipGuideType type);

 private:
  int CountOf(TipType type) const;
  void AddTip(TipType type, const engine::Sprite* sprite, TipInfo::Row row);

  // Kinds of guide rows skipped for a switched-off feature, each logged once.
  std::vector<TipGuideType> mLoggedOffGuides;
  bool mLoggedNoNews = false;
};
