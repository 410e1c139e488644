#pragma once
// The ad-capable cost button: its cost, "Max" at the top level, the ad info in ad mode, hidden whole
// while the action is locked.

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "monetisation/AdBtnArtViews.h"
#include "monetisation/BaseADBtn.h"

class FreeBtn : public BaseADBtn {
 public:
  static constexpr float kAdDelaySecs = 1.0f;

  explicit FreeBtn(TQArt::FreeBtnArtView& artView);
  ~FreeBtn() override;

  void RefreshAD(Pebblekit::CheckResult checkResult, CommonAdType adType, bool forceDisableAD, double cost);
  // Right after coins ran short the ad is held back for a second of game time, so that the click which
  // spent the coins does not land on an ad.
  void RefreshADWithDelay(Pebblekit::CheckResult checkResult, CommonAdType adType, double cost);
  void OnAdStatus(bool enableAD) override;

  engine::SceneObject* ArtObject() const;
  engine::Text* txtSubDesc() const;
  double mCost() const { return mCost_; }

 private:
  engine::Routine DelayRefresh(Pebblekit::CheckResult checkResult, CommonAdType adType, double cost);
  void StopDelay();

  engine::Ref<TQArt::FreeBtnArtView> mArtView;
  engine::RoutineHandle mCoroutine;
  double mCost_ = 0.0;
};
