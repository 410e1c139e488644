/*
 * Lists the current park's tasks in a recycling scroll view. InitCtrl adds the adapter to the
 * list's object and subscribes to its initialised signal. OnInitData replaces all the items, on
 * that signal, on opening and on a finished task, while a coin change only redraws the visible
 * rows through Refresh.
 */
#include "park/ui/UpgradeValsWindow.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/events/EventManager.h"
#include "park/economy/MainTaskMgr.h"
#include "park/model/FactoryMgr.h"

namespace Tidewell {
namespace {
const engine::ComponentRegistrar<UpgradeValsWindow> registerUpgradeValsWindow;
}  // namespace

void UpgradeValsWindow::InitCtrl() {
  mArtWin = GetComponent<TQArt::NibUpgradeValsArtWin>();
  TQArt::ScrollListArtView* list = mArtWin ? mArtWin->mScrollListArtView.Get() : nullptr;
  if (!list) {
    engine::Log::Error("UpgradeValsWindow: no scroll list in the art record");
    return;
  }
  mUpgradeValsListAdapter = &list->sceneObject().AddComponent<UpgradeValsListAdapter>();
  mUpgradeValsListAdapter->SetParameters(list->mBaseParamsWithPrefab);
  // The adapter makes its Data on its first frame, which can come after OnPreOpen has already
  // tried to fill the list. This signal gives the fill another chance.
  mUpgradeValsListAdapter->onInitialized.Add({this, &UpgradeValsWindow::OnInitData});
}

void UpgradeValsWindow::InitMsg() {
  if (engine::Button* close = mArtWin ? mArtWin->btnClose.Get() : nullptr) {
    close->onClick.Add({this, &UpgradeValsWindow::OnBtnClose});
  }
  Pebblekit::EventManager::AddListener(this, &UpgradeValsWindow::OnTaskFinish);
  Pebblekit::EventManager::AddListener(this, &UpgradeValsWindow::OnCoinOptChange);
}

void UpgradeValsWindow::ClearMsg() {
  if (engine::Button* close = mArtWin ? mArtWin->btnClose.Get() : nullptr) {
    close->onClick.Remove({this, &UpgradeValsWindow::OnBtnClose});
  }
  Pebblekit::EventManager::RemoveListener(this, &UpgradeValsWindow::OnTaskFinish);
  Pebblekit::EventManager::RemoveListener(this, &UpgradeValsWindow::OnCoinOptChange);
}

void UpgradeValsWindow::OnInitData() {
  if (!mUpgradeValsListAdapter || !mUpgradeValsListAdapter->Data) {
    engine::Log::Info("mUpgradeValsListAdapter.Data  is NULL");
    return;
  }
  std::vector<UpgradeValsListItemVM> items;
  if (const MainTaskMgr* tasks = MainTaskMgr::Instance()) {
    for (MainTaskInfo* task : tasks->TasksOfFacID(FactoryMgr::Instance().CurFacID())) items.push_back({task});
  }
  // Read before the move below, because a moved-from vector can't be relied on to tell whether it
  // had items.
  const bool empty = items.empty();
  mUpgradeValsListAdapter->Data->ResetItems(std::move(items));
  // mArtWin needs no check here: InitCtrl sets the adapter only after reaching the list through
  // mArtWin.
  if (engine::SceneObject* note = mArtWin->mEmptyGO.Get()) note->SetActive(empty);
}

void UpgradeValsWindow::Refresh() {
  if (mUpgradeValsListAdapter) mUpgradeValsListAdapter->RefreshVisibleItems();
}

}  // namespace Tidewell
