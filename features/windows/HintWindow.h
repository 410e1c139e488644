#pragma once
// A text bubble placed at a point: ShowHint sets the text, keeps the bubble inside a band 750 units wide
// around the window's centre and opens the window; the close button closes it.

#include <string_view>

#include "engine/math/Vec2.h"
#include "features/windows/HintArtWin.h"
#include "ui/window/BaseWindowWrapper.h"

class HintWindow : public BaseWindowWrapper<HintWindow> {
 public:
  // Half the width of the band the bubble stays in.
  static constexpr float kHalfBand = 375.0f;

  TQArt::HintArtWin* mArtWin = nullptr;

  // The text is shown as written (a brace is text).
  void ShowHint(std::string_view titleStr, engine::Vec2 pos);
  void OnCloseWin() { CloseWindow(); }

  void InitCtrl() override;
  void InitMsg() override;
  void ClearMsg() override;
};
