/*
 * Shows the offer of the next park and acts on it. InitCtrl finds the art record and OnPreOpen
 * draws it through Refresh; while the listener is attached, a coin change calls Refresh too, so
 * the enter button is judged anew. FactoryDataMgr decides both whether entry is allowed and what
 * happens on entering, and the window closes afterwards.
 */
#include "park/ui/EnterNewFactoryWindow.h"

#include "engine/core/Culture.h"
#include "engine/l10n/Localization.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/events/EventManager.h"
#include "framework/util/Util.h"
#include "park/model/FactoryDataMgr.h"

namespace Tidewell {
namespace {
const engine::ComponentRegistrar<EnterNewFactoryWindow> registerEnterNewFactoryWindow;
}  // namespace

void EnterNewFactoryWindow::InitCtrl() { mArtWin = GetComponent<TQArt::NibEnterNewFactoryArtWin>(); }

void EnterNewFactoryWindow::InitMsg() {
  if (!mArtWin) return;
  if (engine::Button* close = mArtWin->btnClose.Get()) close->onClick.Add({this, &EnterNewFactoryWindow::OnClickClose});
  if (engine::Button* enter = mArtWin->btnEnter.Get()) enter->onClick.Add({this, &EnterNewFactoryWindow::OnClickEnter});
  // The event type is deduced from OnCoinOpt's parameter; ClearMsg names the same handler to
  // detach it.
  Pebblekit::EventManager::AddListener(this, &EnterNewFactoryWindow::OnCoinOpt);
}

void EnterNewFactoryWindow::ClearMsg() {
  if (!mArtWin) return;
  if (engine::Button* close = mArtWin->btnClose.Get()) {
    close->onClick.Remove({this, &EnterNewFactoryWindow::OnClickClose});
  }
  if (engine::Button* enter = mArtWin->btnEnter.Get()) {
    enter->onClick.Remove({this, &EnterNewFactoryWindow::OnClickEnter});
  }
  Pebblekit::EventManager::RemoveListener(this, &EnterNewFactoryWindow::OnCoinOpt);
}

void EnterNewFactoryWindow::OnPreOpen() { Refresh(); }

void EnterNewFactoryWindow::Refresh() {
  FactoryDataMgr* parks = FactoryDataMgr::Instance();
  if (!mArtWin || !parks) return;
  // The next park is the one with the following ID: from park 2 it is park 3. If there is none,
  // the cost and the picture are left empty.
  FactoryInfo* next = parks->FactoryOfID(parks->mCurFacID() + 1);
  if (engine::Button* enter = mArtWin->btnEnter.Get()) enter->SetInteractable(parks->CanEnterNextWorld().mSuccess);
  if (engine::Text* cost = mArtWin->txtCost.Get()) {
    cost->SetText(next ? Util::ShortStr(parks->UnlockCostOfNext(), false, false) : std::string());
  }
  if (engine::Text* hint = mArtWin->txtHint.Get()) {
    FactoryInfo* current = parks->CurFactoryInfo();
    // No current park counts as complete, which hides the hint and keeps the null pointer away
    // from the format call below.
    const bool complete = !current || current->mIsCompleted();
    hint->sceneObject().SetActive(!complete);
    if (!complete) {
      // Falls back to the raw hintFormat when no translation is found.
      const std::string format = engine::Localization::FindTranslation(mArtWin->hintFormat).value_or(mArtWin->hintFormat);
      hint->SetText(engine::Culture::Format(format, current->mMaxBlockLV()));
    }
  }
  if (engine::Image* picture = mArtWin->mImgNext.Get()) {
    picture->SetSprite(next ? next->mRefFactory().ThumbnailSprite() : nullptr);
  }
}

void EnterNewFactoryWindow::OnClickEnter() {
  if (FactoryDataMgr* parks = FactoryDataMgr::Instance()) parks->UnlockNextAndEnter();
  CloseWindow();
}

}  // namespace Tidewell
