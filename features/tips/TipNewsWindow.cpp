/*
 * Shows a headline and its text with one button that closes the window. The static OpenWindow
 * keeps the tip before the window opens, because OnOpen reads the news row from that copy; the
 * base class releases the tip on closing.
 */
#include "features/tips/TipNewsWindow.h"

#include "engine/scene/ComponentRegistry.h"
#include "features/FeatureButton.h"
#include "features/FeatureText.h"
#include "framework/util/Util.h"

namespace {
const engine::ComponentRegistrar<TipNewsWindow> registerTipNewsWindow;
}  // namespace

void TipNewsWindow::OpenWindow(const TipInfo& tip) {
  if (Keep(tip)) OpenWindow();
}

void TipNewsWindow::InitCtrl() { mArtWin = GetComponent<TQArt::TipNewsArtWin>(); }

void TipNewsWindow::OnOpen() {
  // Null for a missing tip or one of another kind; the texts then stay as they are.
  const RefTipNew* row = mTipInfo ? mTipInfo->News() : nullptr;
  if (!mArtWin || !row) return;
  Util::SetText(mArtWin->txtNewsTitle, FeatureText(row->Title));
  Util::SetText(mArtWin->txtNewsDesc, FeatureText(row->Desc));
}

void TipNewsWindow::InitMsg() {
  if (mArtWin) BindClick(mArtWin->btnOK, this, &TipNewsWindow::OnOKClick, true);
}

void TipNewsWindow::ClearMsg() {
  if (mArtWin) BindClick(mArtWin->btnOK, this, &TipNewsWindow::OnOKClick, false);
}

void TipNewsWindow::OnOKClick() { CloseWindow(); }
