/*
 * Connects the rate prompt's buttons: yes starts the rating flow and closes the window, no just
 * closes it. ClearMsg must mirror InitMsg, since each handler is removed by the same object and
 * method pair that added it.
 */
#include "monetisation/rate/RateWindow.h"

#include "engine/scene/ComponentRegistry.h"
#include "monetisation/rate/RateMgr.h"

namespace {
const engine::ComponentRegistrar<RateWindow> registerRateWindow;
}  // namespace

void RateWindow::InitCtrl() { mRateArtWin = GetComponent<TQArt::RateArtWin>(); }

void RateWindow::InitMsg() {
  if (!mRateArtWin) return;
  if (engine::Button* yes = mRateArtWin->btnYes.Get()) yes->onClick.Add({this, &RateWindow::OnYesClick});
  if (engine::Button* no = mRateArtWin->btnNo.Get()) no->onClick.Add({this, &RateWindow::OnNoClick});
}

void RateWindow::ClearMsg() {
  if (!mRateArtWin) return;
  if (engine::Button* yes = mRateArtWin->btnYes.Get()) yes->onClick.Remove({this, &RateWindow::OnYesClick});
  if (engine::Button* no = mRateArtWin->btnNo.Get()) no->onClick.Remove({this, &RateWindow::OnNoClick});
}

void RateWindow::OnYesClick() {
  // A bridge error is caught inside ShowRate, so the window still closes when the plug-in is
  // missing.
  RateMgr::ShowRate();
  CloseWindow();
}

void RateWindow::OnNoClick() { CloseWindow(); }
