/*
 * Shows what a prestige reset of one floor would bring and starts it through a rewarded ad.
 * SetData stores the floor's values and redraws at once, but does not open the window. The stored
 * ids are used again in OnResetEarned, so they must still be those of the floor on display when
 * the ad ends.
 */
#include "features/parkscreens/ResetFloorWindow.h"

#include <cstdint>
#include <string>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"
#include "features/parkscreens/ScreenAds.h"
#include "framework/events/EventManager.h"
#include "shell/events/FloorAndHeroEvents.h"

namespace {
const engine::ComponentRegistrar<ResetFloorWindow> registerResetFloorWindow;
const engine::ComponentRegistrar<TQArt::ResetFloorArtWin> registerResetFloorArtWin;

// Lets Refresh set its texts one by one, skipping a label that the template does not provide.
void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.Get()) shown->SetText(text);
}
}  // namespace

void TQArt::ResetFloorArtWin::BindFields(engine::TemplateFields& fields) {
  fields("mLevelSprites", mLevelSprites);
  fields("txtCurStage", txtCurStage);
  fields("txtNextStage", txtNextStage);
  fields("txtProfit", txtProfit);
  fields("imgIcon", imgIcon);
  fields("btnClose", btnClose);
  fields("btnReset", btnReset);
}

void ResetFloorWindow::InitCtrl() { mArtWin = GetComponent<TQArt::ResetFloorArtWin>(); }

void ResetFloorWindow::InitMsg() {
  if (!mArtWin) return;
  if (engine::Button* close = mArtWin->btnClose.Get()) close->onClick.Add({this, &ResetFloorWindow::OnClickClose});
  if (engine::Button* reset = mArtWin->btnReset.Get()) reset->onClick.Add({this, &ResetFloorWindow::OnClickReset});
}

void ResetFloorWindow::ClearMsg() {
  if (!mArtWin) return;
  if (engine::Button* close = mArtWin->btnClose.Get()) close->onClick.Remove({this, &ResetFloorWindow::OnClickClose});
  if (engine::Button* reset = mArtWin->btnReset.Get()) reset->onClick.Remove({this, &ResetFloorWindow::OnClickReset});
}

void ResetFloorWindow::SetData(int factoryID, int floorID, int prestigeLV, double prestigeProfit) {
  mFactoryID = factoryID;
  mFloorID = floorID;
  mPrestigeLv = prestigeLV;
  mPrestigeProfit = prestigeProfit;
  Refresh();
}

void ResetFloorWindow::Refresh() {
  if (!mArtWin) return;
  // Wide, so that the largest level still has a next one.
  const std::int64_t next = static_cast<std::int64_t>(mPrestigeLv) + 1;
  // The sprite list is indexed by the level itself: at level 2 the icon is entry 3, which needs a
  // list of at least four. A negative value is turned away before the cast to unsigned.
  if (next >= 0 && static_cast<std::uint64_t>(next) < mArtWin->mLevelSprites.size()) {
    if (engine::Image* icon = mArtWin->imgIcon.Get()) {
      icon->SetSprite(mArtWin->mLevelSprites[static_cast<std::size_t>(next)]);
    }
  } else {
    // Only the icon is given up here; the three texts below are still updated.
    engine::Log::Error(engine::Culture::Format("ResetFloorWindow: no level sprite {0} among {1}", next,
                                               mArtWin->mLevelSprites.size()));
  }
  SetLabel(mArtWin->txtCurStage, engine::Culture::Format("Stage {0} - {1}", mPrestigeLv, "MAX"));
  SetLabel(mArtWin->txtNextStage, engine::Culture::Format("Stage {0}", next));
  // The value is a multiplier, so 1 is taken off to leave the gain: 2.0 reads 100%, and 1.0, which
  // changes nothing, reads 0%.
  SetLabel(mArtWin->txtProfit, engine::Culture::Format("Profit + {0:0%}", mPrestigeProfit - 1.0));
}

void ResetFloorWindow::OnClickReset() {
  // The window stays open during the request and closes only in OnResetEarned, so without a reward
  // the player can press again.
  ScreenAds::ShowReward(WindowName(), CommonAdType::CommonAD_FloorReset, {this, &ResetFloorWindow::OnResetEarned});
}

void ResetFloorWindow::OnResetEarned() {
  Pebblekit::EventManager::Broadcast(UIEventPrestigeUpgrade(mFactoryID, mFloorID));
  CloseWindow();
}
