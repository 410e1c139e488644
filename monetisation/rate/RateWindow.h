#pragma once
// The rate-us prompt: "yes" hands over to the rating plug-in, both buttons close it.

#include "monetisation/rate/RateArtWin.h"
#include "ui/window/BaseWindowWrapper.h"

class RateWindow : public BaseWindowWrapper<RateWindow> {
 public:
  TQArt::RateArtWin* mRateArtWin = nullptr;

  void OnYesClick();
  void OnNoClick();

  void InitCtrl() override;
  void InitMsg() override;
  void ClearMsg() override;
};
