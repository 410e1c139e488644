#pragma once
// The news tip: a headline and its text.

#include "features/tips/TipArt.h"
#include "features/tips/TipWindow.h"

class TipNewsWindow : public TipWindow<TipNewsWindow> {
 public:
  TQArt::TipNewsArtWin* mArtWin = nullptr;

  using BaseWindowWrapper::OpenWindow;
  static void OpenWindow(const TipInfo& tip);

  void InitCtrl() override;
  void OnOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void OnOKClick();
};
