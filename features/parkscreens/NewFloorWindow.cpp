/*
 * The preview base supplies ShowModel and OnOKClick; the code here connects them to the widgets
 * named in the art record. InitCtrl must come first, because the button wiring goes through the
 * record it finds and ShowModel relies on the slot it binds.
 */
#include "features/parkscreens/NewFloorWindow.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace {
const engine::ComponentRegistrar<NewFloorWindow> registerNewFloorWindow;
const engine::ComponentRegistrar<TQArt::NewFloorArtWin> registerNewFloorArtWin;
}  // namespace

void TQArt::NewFloorArtWin::BindFields(engine::TemplateFields& fields) {
  fields("btnOK", btnOK);
  fields("mModelShowView", mModelShowView);
}

void NewFloorWindow::InitCtrl() {
  mArtWin = GetComponent<TQArt::NewFloorArtWin>();
  if (mArtWin) BindPreview(mArtWin->mModelShowView.Get());
}

void NewFloorWindow::InitMsg() {
  if (engine::Button* ok = mArtWin ? mArtWin->btnOK.Get() : nullptr) {
    ok->onClick.Add({static_cast<Preview*>(this), &Preview::OnOKClick});
  }
}

void NewFloorWindow::ClearMsg() {
  if (engine::Button* ok = mArtWin ? mArtWin->btnOK.Get() : nullptr) {
    ok->onClick.Remove({static_cast<Preview*>(this), &Preview::OnOKClick});
  }
}

void NewFloorWindow::OpenWindow(std::string_view modelPath, bool showAD) {
  // Set before the base call, so that the preview is already filled when the window opens.
  ShowModel(modelPath, showAD);
  BaseWindowWrapper<NewFloorWindow>::OpenWindow();
}
