#pragma once
// The current-park hint: the park's name and picture; the enter button closes it and asks for an
// interstitial.

#include "features/parkscreens/NibHintNewFactoryArtWin.h"
#include "ui/window/BaseWindowWrapper.h"

class HintNewFactoryWindow : public BaseWindowWrapper<HintNewFactoryWindow> {
 public:
  TQArt::NibHintNewFactoryArtWin* mArtWin = nullptr;

  // Without a current park the name is empty and the picture blank.
  void Refresh();
  void OnClickEnter();

  void InitCtrl() override;
  void InitMsg() override;
  void ClearMsg() override;
  void OnPreOpen() override { Refresh(); }
};
