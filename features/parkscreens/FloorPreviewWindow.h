#pragma once
// The base of the new-floor windows: one model preview, shown final-selected (turning), and the OK
// button's step: an interstitial when the opener asked for one, the preview given back, the window closed.

#include <memory>
#include <string_view>

#include "features/parkscreens/ScreenAds.h"
#include "features/windows/ModelShowView.h"
#include "ui/window/BaseWindowWrapper.h"

template <typename T>
class FloorPreviewWindow : public BaseWindowWrapper<T> {
 public:
  std::unique_ptr<ModelShowView> mModelShowView;
  bool mShowAD = false;

  void OnOKClick() {
    if (mShowAD) ScreenAds::ShowInterstitial(this->WindowName());
    ClearPreview();
    this->CloseWindow();
  }

 protected:
  // Made once, over the record's preview slot; a record without one leaves the window without a preview.
  void BindPreview(TQArt::ModelShowArtView* record) {
    if (record) mModelShowView = std::make_unique<ModelShowView>(*record);
  }
  void ShowModel(std::string_view modelPath, bool showAD) {
    mShowAD = showAD;
    if (!mModelShowView) return;
    mModelShowView->SetData(modelPath, 0);
    mModelShowView->mIsFinalSelected(true);
  }
  void ClearPreview() {
    if (mModelShowView) mModelShowView->ClearData();
  }
};
