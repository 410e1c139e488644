/*
 * Displays an unlock price and passes a press of the enter button on to FactoryMgr. Refresh copies
 * the manager's current answer into the button state, and the coin listener added in InitMsg
 * repeats that until ClearMsg removes it.
 */
#include "features/parkscreens/NewWorldWindow.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"
#include "framework/events/EventManager.h"
#include "park/model/FactoryMgr.h"
#include "shell/FrameworkUtil.h"

namespace {
const engine::ComponentRegistrar<NewWorldWindow> registerNewWorldWindow;
const engine::ComponentRegistrar<TQArt::NewWorldArtWin> registerNewWorldArtWin;
}  // namespace

void TQArt::NewWorldArtWin::BindFields(engine::TemplateFields& fields) {
  fields("mBtnEnter", mBtnEnter);
  fields("mTextCost", mTextCost);
}

void NewWorldWindow::InitCtrl() { mArtWin = GetComponent<TQArt::NewWorldArtWin>(); }

void NewWorldWindow::InitMsg() {
  if (engine::Button* enter = mArtWin ? mArtWin->mBtnEnter.Get() : nullptr) {
    enter->onClick.Add({this, &NewWorldWindow::OnClickEnter});
  }
  // Added even when there is no art record, since Refresh copes with a null one; ClearMsg removes
  // it just as unconditionally.
  Pebblekit::EventManager::AddListener(this, &NewWorldWindow::OnCoinOpt);
}

void NewWorldWindow::ClearMsg() {
  if (engine::Button* enter = mArtWin ? mArtWin->mBtnEnter.Get() : nullptr) {
    enter->onClick.Remove({this, &NewWorldWindow::OnClickEnter});
  }
  Pebblekit::EventManager::RemoveListener(this, &NewWorldWindow::OnCoinOpt);
}

void NewWorldWindow::OpenWindow(double unlockCost) {
  // The cost is used for the label only. It is not stored, and neither Refresh nor the unlock
  // reads it.
  if (engine::Text* cost = mArtWin ? mArtWin->mTextCost.Get() : nullptr) {
    cost->SetText(FrameworkUtil::ShortStr(unlockCost));
  }
  BaseWindowWrapper<NewWorldWindow>::OpenWindow();
}

void NewWorldWindow::Refresh() {
  if (engine::Button* enter = mArtWin ? mArtWin->mBtnEnter.Get() : nullptr) {
    enter->SetInteractable(Tidewell::FactoryMgr::Instance().mCanUnlock());
  }
}

void NewWorldWindow::OnClickEnter() { Tidewell::FactoryMgr::Instance().UnlockCurWorld(); }
