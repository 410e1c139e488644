#pragma once
// A text shown on request: while open, an LGFlashTxt shows its text for its seconds of scaled time
// (a later one restarts the timer) or, with mIsShow off, hides the text at once.

#include "features/windows/FlashTxtArtWin.h"
#include "shell/events/AppEvents.h"
#include "ui/window/BaseWindowWrapper.h"

class FlashTxtWindow : public BaseWindowWrapper<FlashTxtWindow> {
 public:
  bool mIsFlash = false;
  float mDuration = 0.0f;
  float mPassTime = 0.0f;
  TQArt::FlashTxtArtWin* mFlashTxtArtWin = nullptr;

  void OnFlash(const LGFlashTxt& e);
  void Hide();

  void InitCtrl() override;
  void InitMsg() override;
  void ClearMsg() override;
  void LogicUpdate() override;

 private:
  void ShowText(bool shown) const;
};
