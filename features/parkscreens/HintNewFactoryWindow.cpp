/*
 * Shows the name and thumbnail of the current park, with one button that closes the window and
 * asks for an interstitial. InitCtrl fetches the art record first, since InitMsg, ClearMsg and
 * Refresh all reach the widgets through it and do nothing without it.
 */
#include "features/parkscreens/HintNewFactoryWindow.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"
#include "features/parkscreens/ScreenAds.h"
#include "park/model/FactoryDataMgr.h"

namespace {
const engine::ComponentRegistrar<HintNewFactoryWindow> registerHintNewFactoryWindow;
const engine::ComponentRegistrar<TQArt::NibHintNewFactoryArtWin> registerNibHintNewFactoryArtWin;
}  // namespace

void TQArt::NibHintNewFactoryArtWin::BindFields(engine::TemplateFields& fields) {
  fields("txtName", txtName);
  fields("mImgCurWorld", mImgCurWorld);
  fields("btnEnter", btnEnter);
}

void HintNewFactoryWindow::InitCtrl() { mArtWin = GetComponent<TQArt::NibHintNewFactoryArtWin>(); }

void HintNewFactoryWindow::InitMsg() {
  if (engine::Button* enter = mArtWin ? mArtWin->btnEnter.Get() : nullptr) {
    enter->onClick.Add({this, &HintNewFactoryWindow::OnClickEnter});
  }
}

void HintNewFactoryWindow::ClearMsg() {
  if (engine::Button* enter = mArtWin ? mArtWin->btnEnter.Get() : nullptr) {
    enter->onClick.Remove({this, &HintNewFactoryWindow::OnClickEnter});
  }
}

void HintNewFactoryWindow::Refresh() {
  if (!mArtWin) return;
  Tidewell::FactoryDataMgr* parks = Tidewell::FactoryDataMgr::Instance();
  const Tidewell::FactoryInfo* park = parks ? parks->CurFactoryInfo() : nullptr;
  if (!park) engine::Log::Error("HintNewFactoryWindow: no current park to show");
  // With no park the text is emptied and the sprite set to null, so nothing from an earlier
  // showing stays on screen.
  if (engine::Text* name = mArtWin->txtName.Get()) name->SetText(park ? park->mRefFactory().Name : std::string());
  if (engine::Image* picture = mArtWin->mImgCurWorld.Get()) {
    picture->SetSprite(park ? park->mRefFactory().ThumbnailSprite() : nullptr);
  }
}

// Closes first and then asks for the ad. The name is a literal, so nothing is read from the window
// after it has closed.
void HintNewFactoryWindow::OnClickEnter() {
  CloseWindow();
  ScreenAds::ShowInterstitial("HintNewFactoryWindow");
}
