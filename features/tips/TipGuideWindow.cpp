/*
 * Points the player to another feature and, on OK, opens that feature's window by name. The static
 * OpenWindow stores a copy of the tip first, since OnPreOpen and OnOKClick both read the guide row
 * from it. Both buttons close the window, and the base class then releases the waiting tip.
 */
#include "features/tips/TipGuideWindow.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "features/FeatureButton.h"
#include "features/FeatureText.h"
#include "framework/util/Util.h"
#include "ui/window/WindowMgr.h"

namespace {
const engine::ComponentRegistrar<TipGuideWindow> registerTipGuideWindow;

// Only for a template without its window component, which the window manager reports.
BaseWindow& AddPlainWindow(engine::SceneObject& object) { return object.AddComponent<BaseWindow>(); }
}  // namespace

void TipGuideWindow::OpenWindow(const TipInfo& tip) {
  if (Keep(tip)) OpenWindow();
}

// The names are the keys passed to the window manager, so a renamed window has to be renamed here
// too. A value outside the enum gives an empty view.
std::string_view TipGuideWindow::WindowOf(TipGuideType type) {
  switch (type) {
    case TipGuideType::Research: return "UpgradeV2Window";
    case TipGuideType::Achievement: return "AchievementV2Window";
    case TipGuideType::Mission: return "MissionV2Window";
    case TipGuideType::Shop: return "ShopV2Window";
    case TipGuideType::Spin: return "SpinWindow";
  }
  return {};
}

void TipGuideWindow::InitCtrl() { mArtWin = GetComponent<TQArt::TipGuideArtWin>(); }

void TipGuideWindow::OnPreOpen() {
  const RefTipGuide* row = mTipInfo ? mTipInfo->Guide() : nullptr;
  if (!mArtWin || !row) return;
  Util::SetText(mArtWin->txtDesc, FeatureText(row->Desc));
  if (engine::Image* icon = mArtWin->imgIcon.Get()) icon->SetSprite(row->ProjectTitleIcon());
  // Only the button's label depends on this: a Mission or Achievement tip reads O K, yet its click
  // opens a window just as GO does.
  const bool go = row->TipGuideType == TipGuideType::Research || row->TipGuideType == TipGuideType::Shop ||
                  row->TipGuideType == TipGuideType::Spin;
  Util::SetText(mArtWin->txtBtn, FeatureText(go ? "GO" : "O K"));
}

void TipGuideWindow::InitMsg() {
  if (!mArtWin) return;
  BindClick(mArtWin->btnOK, this, &TipGuideWindow::OnOKClick, true);
  BindClick(mArtWin->btnClose, this, &TipGuideWindow::OnCloseClick, true);
}

void TipGuideWindow::ClearMsg() {
  if (!mArtWin) return;
  BindClick(mArtWin->btnOK, this, &TipGuideWindow::OnOKClick, false);
  BindClick(mArtWin->btnClose, this, &TipGuideWindow::OnCloseClick, false);
}

// Closes in either case, so a tip whose feature went off after it was made does not stay on
// screen.
void TipGuideWindow::OnOKClick() {
  const RefTipGuide* row = mTipInfo ? mTipInfo->Guide() : nullptr;
  // A switched-off feature has no manager behind its window.
  if (row && TipMgr::IsGuideFeatureOn(row->TipGuideType)) {
    WindowMgr::Instance().OpenWindow(std::string(WindowOf(row->TipGuideType)), &AddPlainWindow);
  }
  CloseWindow();
}

void TipGuideWindow::OnCloseClick() { CloseWindow(); }
