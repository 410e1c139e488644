#pragma once
// The spin wheel's logic: its slots from the spin table, the weighted draw and the spins left, one for
// the lifetime of an install (a day mode with a number of spins per local day is there for a product
// that switches it on).

#include <memory>
#include <vector>

#include "framework/prefs/IntCfgKey.h"
#include "framework/prefs/IntDayCfgKey.h"
#include "framework/singleton/LogicSingleton.h"
#include "monetisation/spin/SpinInfo.h"

class SpinMgr : public LogicSingleton<SpinMgr> {
 public:
  static constexpr int kNoMaximum = -1;

  inline static bool IsEnabled = false;

  // Creates both keys, builds the slots from the table and switches the manager on, day mode off.
  void Init() override;

  int mSpinNum();
  void SetSpinNum(int num);
  // Spins per day in day mode, else kNoMaximum.
  int mMaxSpinNum() const;
  void EnableDayNum(int num);
  void EnableFreeNum(int num);

  // The Index of a slot drawn by weight; 0 when no slot has weight.
  int GetSpinIndex() const;
  // The slot with that Index, or null.
  const SpinInfo* GetSpinInfo(int index) const;
  void Clear() {}

  const std::vector<SpinInfo>& infoList() const { return infoList_; }
  int totalProbability() const { return totalProbability_; }
  bool mUseDayNum() const { return mUseDayNum_; }

  // Sets the switch, with its reset for tests.
  static void SwitchOn();
  static void ResetSwitch() { IsEnabled = false; }

 private:
  void InitDic();

  std::vector<SpinInfo> infoList_;
  int totalProbability_ = 0;
  bool mUseDayNum_ = false;
  std::unique_ptr<Pebblekit::IntCfgKey> mKeySpinADFreeNum;
  std::unique_ptr<Pebblekit::IntDayCfgKey> mKeySpinADNumOfDay;
};
