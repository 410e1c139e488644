/*
 * Connects the achievement window to its list and to the achievement events. InitCtrl finds the
 * art record and creates the adapter, and OnInitData fills the list. The fill is triggered both by
 * the adapter's onInitialized and by OnPreOpen, since the adapter's Data does not exist before its
 * first frame. After that the event handlers redraw visible rows without rebuilding the list, and
 * ClearMsg undoes what InitMsg registered.
 */
#include "features/achievements/AchievementV2Window.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"
#include "features/FeatureList.h"
#include "features/achievements/AchievementMgr.h"
#include "framework/events/EventManager.h"
#include "park/model/FactoryMgr.h"
#include "shell/events/FeatureEvents.h"

using Pebblekit::EventManager;

namespace {
const engine::ComponentRegistrar<AchievementV2Window> registerAchievementV2Window;
const engine::ComponentRegistrar<TQArt::AchievementArtWin> registerAchievementArtWin;
const engine::ComponentRegistrar<TQArt::AchievementItemArtView> registerAchievementItemArtView;
}  // namespace

void TQArt::AchievementArtWin::BindFields(engine::TemplateFields& fields) {
  fields("btnClose", btnClose);
  fields("mScrollListArtView", mScrollListArtView);
}

void TQArt::AchievementItemArtView::BindFields(engine::TemplateFields& fields) {
  fields("txtReward", txtReward);
  fields("txtDesc", txtDesc);
  fields("txtFill", txtFill);
  fields("imgFill", imgFill);
  fields("imgComplete", imgComplete);
  fields("btnComplete", btnComplete);
  fields("unActive", unActive);
}

void AchievementV2Window::InitCtrl() {
  mAchievementArtWin = GetComponent<TQArt::AchievementArtWin>();
  TQArt::ScrollListArtView* list = mAchievementArtWin ? mAchievementArtWin->mScrollListArtView.Get() : nullptr;
  mAchievementListAdapter = AddListAdapter<AchievementListAdapter>(list, "AchievementV2Window");
  if (mAchievementListAdapter) mAchievementListAdapter->onInitialized.Add({this, &AchievementV2Window::OnInitData});
}

void AchievementV2Window::OnInitData() {
  // Reached when the window opens before the adapter's first frame. Returning loses nothing,
  // because onInitialized calls this method again once the list is ready.
  if (!mAchievementListAdapter || !mAchievementListAdapter->Data) {
    engine::Log::Info("mAchievementListAdapter.Data  is NULL");
    return;
  }
  std::vector<AchievementListItemVM> items;
  // With the feature off or no manager, items stays empty and ResetItems still runs, so rows of an
  // earlier opening are not kept.
  if (AchievementMgr* mgr = AchievementMgr::IsEnabled ? AchievementMgr::Instance() : nullptr) {
    // The current park is read on each fill, so opening the window after a change of park lists
    // the new park's goals.
    for (AchievementData* data : mgr->GetDataList(Tidewell::FactoryMgr::Instance().CurFacID())) {
      items.push_back({data});
    }
  }
  mAchievementListAdapter->Data->ResetItems(std::move(items));
}

void AchievementV2Window::InitMsg() {
  if (engine::Button* close = mAchievementArtWin ? mAchievementArtWin->btnClose.Get() : nullptr) {
    close->onClick.Add({this, &AchievementV2Window::OnCloseClick});
  }
  EventManager::AddListener<LGAchievementCanComplete>(this, &AchievementV2Window::OnAchievementCanComplete);
  EventManager::AddListener<LGAchievementCompleted>(this, &AchievementV2Window::OnAchievementCompleted);
}

void AchievementV2Window::ClearMsg() {
  // Removal names the same object and method as InitMsg did; the two methods have to change
  // together.
  if (engine::Button* close = mAchievementArtWin ? mAchievementArtWin->btnClose.Get() : nullptr) {
    close->onClick.Remove({this, &AchievementV2Window::OnCloseClick});
  }
  EventManager::RemoveListener<LGAchievementCanComplete>(this, &AchievementV2Window::OnAchievementCanComplete);
  EventManager::RemoveListener<LGAchievementCompleted>(this, &AchievementV2Window::OnAchievementCompleted);
}

void AchievementV2Window::OnAchievementCanComplete(const LGAchievementCanComplete& /*evt*/) {
  if (!mAchievementListAdapter) return;
  // The event is not examined, so each visible row is redrawn. Rows outside the view are left
  // alone.
  for (std::size_t i = 0; i < mAchievementListAdapter->visibleCount(); ++i) mAchievementListAdapter->GetVisible(i).Refresh();
}

void AchievementV2Window::OnAchievementCompleted(const LGAchievementCompleted& evt) {
  if (!mAchievementListAdapter) return;
  for (std::size_t i = 0; i < mAchievementListAdapter->visibleCount(); ++i) {
    AchievementListItemVH& row = mAchievementListAdapter->GetVisible(i);
    // A row may hold no data yet, hence the null test before the ID is compared.
    if (row.mData && row.mData->mAchievementID() == evt.mAchievementID) row.Refresh();
  }
}
