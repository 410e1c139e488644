/*
 * Places a text bubble at a requested point, shifting it sideways to fit a fixed band before
 * opening the window. InitCtrl caches the art record, and the other methods leave out whatever
 * part of it is absent.
 */
#include "features/windows/HintWindow.h"

#include <algorithm>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"
#include "features/widgets/PointText.h"

namespace {
const engine::ComponentRegistrar<HintWindow> registerHintWindow;
const engine::ComponentRegistrar<TQArt::HintArtWin> registerHintArtWin;
}  // namespace

void TQArt::HintArtWin::BindFields(engine::TemplateFields& fields) {
  fields("mContent", mContent);
  fields("mTxtContent", mTxtContent);
  fields("mBtnClose", mBtnClose);
}

void HintWindow::InitCtrl() { mArtWin = GetComponent<TQArt::HintArtWin>(); }

void HintWindow::InitMsg() {
  if (engine::Button* close = mArtWin ? mArtWin->mBtnClose.Get() : nullptr) {
    close->onClick.Add({this, &HintWindow::OnCloseWin});
  }
}

void HintWindow::ClearMsg() {
  if (engine::Button* close = mArtWin ? mArtWin->mBtnClose.Get() : nullptr) close->onClick.Clear();
}

void HintWindow::ShowHint(std::string_view titleStr, engine::Vec2 pos) {
  engine::Text* label = mArtWin ? mArtWin->mTxtContent.Get() : nullptr;
  if (label) label->SetText(titleStr);
  const float w = (label ? label->uiRect().rectSize().x : 0.0f) + 10.0f;
  engine::Log::Info(engine::Culture::Format("ShowHint pos:{0}, uiWidth:{1}", PointText(pos), w));
  const float half = w * 0.5f;
  // The x position counts as the bubble's middle: with a text 190 wide, w is 200, half is 100 and
  // a request at 300 becomes 275. For a bubble wider than the band the limits cross and the upper
  // one wins, a case std::clamp does not allow.
  float x = std::max(pos.x, half - kHalfBand);
  x = std::min(x, kHalfBand - half);
  if (engine::UiRect* content = mArtWin ? mArtWin->mContent.Get() : nullptr) content->SetAnchorOffset({x, pos.y});
  OpenWindow();
}
