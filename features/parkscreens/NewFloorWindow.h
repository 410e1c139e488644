#pragma once
// The new-floor window: the floor's model turning in its preview and an OK button.

#include <string_view>

#include "features/parkscreens/FloorPreviewWindow.h"
#include "features/parkscreens/NewFloorArtWin.h"

class NewFloorWindow : public FloorPreviewWindow<NewFloorWindow> {
 public:
  using Preview = FloorPreviewWindow<NewFloorWindow>;

  TQArt::NewFloorArtWin* mArtWin = nullptr;

  // Shows the model of the template path and opens; showAD asks for an interstitial on OK.
  void OpenWindow(std::string_view modelPath, bool showAD);

  void InitCtrl() override;
  void InitMsg() override;
  void ClearMsg() override;
};
