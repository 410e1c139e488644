#pragma once
// The new-floor window with an offer of more: the model turning in its preview, the price of one more,
// an OK button and a "more" button that closes the window and, once a rewarded ad is earned, asks for
// another hero of the stored level (UIEventSummonCurLevelHeroByAD).

#include <string_view>

#include "features/parkscreens/FloorPreviewWindow.h"
#include "features/parkscreens/NewFloorArtWin.h"

class NewFloorGetMoreWindow : public FloorPreviewWindow<NewFloorGetMoreWindow> {
 public:
  using Preview = FloorPreviewWindow<NewFloorGetMoreWindow>;

  TQArt::NewFloorGetMoreArtWin* mArtWin = nullptr;
  int mHeroLV = 0;

  void OpenWindow(int level, std::string_view modelPath, double unitPrice, bool showAD);
  void OnMoreClick();

  void InitCtrl() override;
  void InitMsg() override;
  void ClearMsg() override;

 private:
  void OnMoreEarned();
};
