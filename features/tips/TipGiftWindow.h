#pragma once
// The cash-gift tip: a tenth of a gift draw for OK (shown after 2 s), ten times that for a rewarded ad.

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "features/tips/TipArt.h"
#include "features/tips/TipWindow.h"

class TipGiftWindow : public TipWindow<TipGiftWindow> {
 public:
  static constexpr float kDelaySecs = 2.0f;
  static constexpr float kRewardPart = 0.1f;

  TQArt::TipGiftArtWin* mArtWin = nullptr;
  double reward = 0.0;
  float adMul = 10.0f;
  engine::RoutineHandle coDelay;

  using BaseWindowWrapper::OpenWindow;
  static void OpenWindow(const TipInfo& tip);

  ~TipGiftWindow() override;
  void InitCtrl() override;
  void OnPreOpen() override;
  void Refresh();
  void InitMsg() override;
  void ClearMsg() override;
  void OnPreClose() override;
  void OnOKClick();
  void OnADClick();

 private:
  engine::Routine DelayShowOK();
  // Pays only while the window still holds its tip, so a late ad reward after OK pays nothing.
  void Collect(float factor);
};
