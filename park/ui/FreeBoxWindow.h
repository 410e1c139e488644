#pragma once
// The free-box window, offered once per park from park 2 on: the open button opens the box, which
// closes the window when its reward is granted. It has no close button of its own.

#include "park/ui/FreeBox.h"
#include "park/ui/NibFreeBoxArtWin.h"
#include "ui/window/BaseWindowWrapper.h"

namespace Tidewell {

class FreeBoxWindow : public BaseWindowWrapper<FreeBoxWindow> {
 public:
  TQArt::NibFreeBoxArtWin* mArtWin = nullptr;
  FreeBox* mFreeBox = nullptr;

  void InitCtrl() override;
  // Wires the open button and makes it usable again.
  void InitMsg() override;
  void ClearMsg() override;
  void OnBtnOpenBox();
};

}  // namespace Tidewell
