#pragma once
// The tutorial step counter. Single-step mode (the one this product uses): a stored step number, 1 to 5
// and 6 for done, that the park's objects and the main screen read to show their finger and advance when
// the player does the step. Line mode: steps from the guide table grouped into lines, each opened by a
// "Check" row; nothing in this product switches it on. Every change is announced with
// LGEventGuideLVChange.

#include <memory>
#include <string_view>
#include <vector>

#include "framework/prefs/IntCfgKey.h"
#include "framework/prefs/IntListCfgKey.h"
#include "framework/singleton/LogicSingleton.h"
#include "monetisation/guide/LineGuideInfo.h"
#include "monetisation/guide/RefGuide.h"

namespace Tidewell {

class GuideMgr : public LogicSingleton<GuideMgr> {
 public:
  // The step after the last one of single mode.
  static constexpr int kFinishedStep = 6;

  inline static bool IsEnabled = false;

  void Init() override { IsEnabled = true; }
  // Chooses the mode once, right after Create: creates that mode's keys and loads its state.
  void InitMode(bool multiLine);

  // Single mode: the stored step; line mode: the current step row's Index, or 0.
  int mCurGuideIndex();
  const RefGuide* mCurGuide() const { return mIsMultiLine_ ? mCurLineGuideStep : mSingleGuide; }
  bool mIsMultiLine() const { return mIsMultiLine_; }

  // Single mode: moves the step from conditionLevel to conditionLevel + 1 when it stands at
  // conditionLevel (or always, with force). Line mode only logs "not supported".
  void TriggerGuide(int conditionLevel, bool force);
  // Advances from the current row; nothing without one.
  void StepGuide();
  void StepGuideWithCur(int index);
  void ForceSetGuideLevel(int level);
  void EnterLineGuide(int index);
  void ExitLineGuide();
  void ClearLineGuide();
  void LoadLineGuide();
  void LoadSingleRefGuide();
  void ForceFinishMultiGuide(int guide);

  bool IsGuideByType(std::string_view actType) const;
  bool IsGuideGreaterThan(std::string_view actType);
  // Line mode: false until 5 s of wall-clock time have passed since the last line ended.
  bool mCanCheckGuide() const;
  void Clear() {}

  const std::vector<LineGuideInfo>& mLineGuideInfos() const { return mLineGuideInfos_; }
  std::vector<int> mFinishedLineGuides() const;

 private:
  void Announce(int level) const;
  bool IsFinished(int entryIndex) const;
  LineGuideInfo* PendingLine(int entryIndex);

  bool mIsMultiLine_ = false;
  std::unique_ptr<Pebblekit::IntCfgKey> mKeyCurLineGuide;
  const LineGuideInfo* mCurLineGuide = nullptr;
  std::unique_ptr<Pebblekit::IntCfgKey> mKeyCurLineGuideStep;
  const RefGuide* mCurLineGuideStep = nullptr;
  std::unique_ptr<Pebblekit::IntListCfgKey> mKeyFinishedLineGuides;
  std::vector<LineGuideInfo> mLineGuideInfos_;
  double mLastLineCheckTime = 0.0;
  std::unique_ptr<Pebblekit::IntCfgKey> mKeySingleGuideIndex;
  const RefGuide* mSingleGuide = nullptr;
};

}  // namespace Tidewell
