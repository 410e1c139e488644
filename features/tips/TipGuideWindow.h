#pragma once
// The guide tip: a pointer to another feature; OK opens that feature's window by its name.

#include <string_view>

#include "features/tips/TipArt.h"
#include "features/tips/TipWindow.h"

class TipGuideWindow : public TipWindow<TipGuideWindow> {
 public:
  TQArt::TipGuideArtWin* mArtWin = nullptr;

  using BaseWindowWrapper::OpenWindow;
  static void OpenWindow(const TipInfo& tip);
  // The window a guide kind opens.
  static std::string_view WindowOf(TipGuideType type);

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void OnOKClick();
  void OnCloseClick();
};
