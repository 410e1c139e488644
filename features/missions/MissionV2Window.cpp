/*
 * Shows the running missions as a list and keeps its rows in step with them. InitCtrl builds the
 * adapter over the list art, and OnInitData hands it one item per active slot. That call comes
 * from two sides, the adapter's initialised callback and each opening, because either can come
 * first. From then on LGMissionChange refreshes the visible rows, and LGMissionReward has the
 * claimed row removed and the visible rows updated.
 */
#include "features/missions/MissionV2Window.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"
#include "features/FeatureList.h"
#include "features/missions/MissionMgr.h"
#include "framework/events/EventManager.h"
#include "shell/events/FeatureEvents.h"

using Pebblekit::EventManager;

namespace {
const engine::ComponentRegistrar<MissionV2Window> registerMissionV2Window;
const engine::ComponentRegistrar<TQArt::MissionArtWin> registerMissionArtWin;
const engine::ComponentRegistrar<TQArt::MissionItemArtView> registerMissionItemArtView;
}  // namespace

void TQArt::MissionArtWin::BindFields(engine::TemplateFields& fields) {
  fields("btnClose", btnClose);
  fields("mScrollListArtView", mScrollListArtView);
}

void TQArt::MissionItemArtView::BindFields(engine::TemplateFields& fields) {
  fields("bg", bg);
  fields("txtDesc", txtDesc);
  fields("imgFill", imgFill);
  fields("txtProfress", txtProfress);
  fields("btnComplete", btnComplete);
}

void MissionV2Window::InitCtrl() {
  mMissionArtWin = GetComponent<TQArt::MissionArtWin>();
  TQArt::ScrollListArtView* list = mMissionArtWin ? mMissionArtWin->mScrollListArtView.Get() : nullptr;
  mMissionListAdapter = AddListAdapter<MissionListAdapter>(list, "MissionV2Window");
  if (mMissionListAdapter) mMissionListAdapter->onInitialized.Add({this, &MissionV2Window::OnInitData});
}

void MissionV2Window::OnInitData() {
  // On an opening before the adapter's first frame Data is still null; the list is then filled
  // when onInitialized calls this again.
  if (!mMissionListAdapter || !mMissionListAdapter->Data) {
    engine::Log::Info("mMissionListAdapter.Data  is NULL");
    return;
  }
  std::vector<MissionListItemVM> items;
  // With the feature off the list is reset to empty rather than left with old items.
  if (MissionMgr* mgr = MissionMgr::IsEnabled ? MissionMgr::Instance() : nullptr) {
    for (MissionInfo* info : mgr->mActivedMissionList()) items.push_back({info});
  }
  mMissionListAdapter->Data->ResetItems(std::move(items));
}

void MissionV2Window::InitMsg() {
  if (engine::Button* close = mMissionArtWin ? mMissionArtWin->btnClose.Get() : nullptr) {
    close->onClick.Add({this, &MissionV2Window::OnCloseClick});
  }
  EventManager::AddListener<LGMissionChange>(this, &MissionV2Window::MissionValueChange);
  EventManager::AddListener<LGMissionReward>(this, &MissionV2Window::MissionComplete);
}

void MissionV2Window::ClearMsg() {
  if (engine::Button* close = mMissionArtWin ? mMissionArtWin->btnClose.Get() : nullptr) {
    close->onClick.Remove({this, &MissionV2Window::OnCloseClick});
  }
  EventManager::RemoveListener<LGMissionChange>(this, &MissionV2Window::MissionValueChange);
  EventManager::RemoveListener<LGMissionReward>(this, &MissionV2Window::MissionComplete);
}

void MissionV2Window::ForceUpdateVisibleItems() {
  if (mMissionListAdapter) mMissionListAdapter->RefreshVisibleItems();
}

void MissionV2Window::MissionValueChange(const LGMissionChange& /*evt*/) {
  if (!mMissionListAdapter) return;
  // The event's content is not used: a change in one slot refreshes each visible row.
  for (std::size_t i = 0; i < mMissionListAdapter->visibleCount(); ++i) mMissionListAdapter->GetVisible(i).Refresh();
}

void MissionV2Window::MissionComplete(const LGMissionReward& evt) {
  if (!mMissionListAdapter) return;
  for (std::size_t i = 0; i < mMissionListAdapter->visibleCount(); ++i) {
    MissionListItemVH& row = mMissionListAdapter->GetVisible(i);
    // Matched by slot number, because the manager has already refilled the slot when this event
    // arrives, so the claimed mission is no longer in it. The callback updates the visible rows so
    // that they can show the new one.
    if (row.missionInfo && row.missionInfo->MissionIndex == evt.mMissionIndex) {
      row.RemoveMissionItem([this] { ForceUpdateVisibleItems(); });
    }
  }
}

void MissionV2Window::OnCloseClick() {
  engine::Log::Info("OnCloseClick");
  CloseWindow();
}
