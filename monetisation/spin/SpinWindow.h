#pragma once
// The spin wheel window: a free spin while spins are left, else one per rewarded ad. A spin turns the
// wheel three full turns plus the way to the drawn slot in kSpinSecs, then pays the slot and flies its
// currency to the currency bar. While it turns, the close button and further clicks are ignored.

#include <memory>
#include <vector>

#include "engine/tween/TweenHandle.h"
#include "monetisation/AdTicketBtn.h"
#include "monetisation/spin/SpinArtRecords.h"
#include "monetisation/spin/SpinView.h"
#include "ui/window/BaseWindowWrapper.h"

class SpinWindow : public BaseWindowWrapper<SpinWindow> {
 public:
  static constexpr float kSpinSecs = 3.0f;
  static constexpr float kExtraTurnDegrees = 1080.0f;
  static constexpr int kCoinFlyIcons = 20;
  // No payout flies more icons than this.
  static constexpr int kMaxFlyIcons = 20;

  TQArt::SpinArtWin* mSpinArtWin = nullptr;
  std::unique_ptr<AdTicketBtn> mBtnSpin;
  // The running spin (the base's tweener is the window's open and close tween).
  engine::TweenHandle spinTweener;
  std::vector<SpinView> viewList;

  void RefreshBtn();
  void RefreshList();
  // Takes a spin if one is left, draws a slot and turns the wheel to it; refused, with nothing taken,
  // while the table has no slot to draw.
  void StartSpin();
  void OnSpinClick(bool isAD);
  void OnCloseClick();
  bool IsSpinning() const { return spinTweener.IsActive(); }

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;

 private:
  void OnSpinEnd();

  // The slot drawn by the running spin.
  int mSpinIndex = 0;
};
