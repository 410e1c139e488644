/*
 * The art record is the link between the template and this window: InitCtrl looks it up and gives
 * its preview slot to the preview base, and InitMsg and ClearMsg attach and detach the two button
 * handlers. OpenWindow stores the level and fills the preview and the price before the base opens
 * the window. The level is read again only when the ad callback broadcasts its event. A missing
 * record or widget is skipped at each step.
 */
#include "features/parkscreens/NewFloorGetMoreWindow.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"
#include "framework/events/EventManager.h"
#include "shell/FrameworkUtil.h"
#include "shell/events/FloorAndHeroEvents.h"

namespace {
const engine::ComponentRegistrar<NewFloorGetMoreWindow> registerNewFloorGetMoreWindow;
const engine::ComponentRegistrar<TQArt::NewFloorGetMoreArtWin> registerNewFloorGetMoreArtWin;
}  // namespace

void TQArt::NewFloorGetMoreArtWin::BindFields(engine::TemplateFields& fields) {
  fields("mModelShowView", mModelShowView);
  fields("mPrice", mPrice);
  fields("btnMore", btnMore);
  fields("btnOK", btnOK);
}

void NewFloorGetMoreWindow::InitCtrl() {
  mArtWin = GetComponent<TQArt::NewFloorGetMoreArtWin>();
  if (mArtWin) BindPreview(mArtWin->mModelShowView.Get());
}

void NewFloorGetMoreWindow::InitMsg() {
  if (!mArtWin) return;
  // OnOKClick belongs to the preview base, hence the cast; ClearMsg has to name the same object
  // and method for the removal to match.
  if (engine::Button* ok = mArtWin->btnOK.Get()) ok->onClick.Add({static_cast<Preview*>(this), &Preview::OnOKClick});
  if (engine::Button* more = mArtWin->btnMore.Get()) more->onClick.Add({this, &NewFloorGetMoreWindow::OnMoreClick});
}

void NewFloorGetMoreWindow::ClearMsg() {
  if (!mArtWin) return;
  if (engine::Button* ok = mArtWin->btnOK.Get()) ok->onClick.Remove({static_cast<Preview*>(this), &Preview::OnOKClick});
  if (engine::Button* more = mArtWin->btnMore.Get()) {
    more->onClick.Remove({this, &NewFloorGetMoreWindow::OnMoreClick});
  }
}

void NewFloorGetMoreWindow::OpenWindow(int level, std::string_view modelPath, double unitPrice, bool showAD) {
  mHeroLV = level;
  ShowModel(modelPath, showAD);
  if (engine::Text* price = mArtWin ? mArtWin->mPrice.Get() : nullptr) {
    price->SetText("+" + FrameworkUtil::ShortStr(unitPrice));
  }
  BaseWindowWrapper<NewFloorGetMoreWindow>::OpenWindow();
}

void NewFloorGetMoreWindow::OnMoreClick() {
  ClearPreview();
  CloseWindow();
  // The callback runs on this window after it has closed, so mHeroLV must still hold the level
  // given to OpenWindow.
  ScreenAds::ShowReward(WindowName(), CommonAdType::CommonAD_MoreBall, {this, &NewFloorGetMoreWindow::OnMoreEarned});
}

void NewFloorGetMoreWindow::OnMoreEarned() {
  Pebblekit::EventManager::Broadcast(UIEventSummonCurLevelHeroByAD(mHeroLV));
}
