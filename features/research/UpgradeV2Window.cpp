/*
 * Runs the two-tab research window over one list adapter. A tab change or an open goes through
 * SelectBtn and OnInitData, which replaces the list's items with the rows UpgradeMgr gives for
 * mUpgradeType and the current park. Diamond and research events take the lighter path of
 * RefreshVisible, which redraws the holders on screen and leaves the items alone. The adapter's
 * Data appears only at its first frame, so filling is tried both on open and when the adapter
 * reports itself ready.
 */
#include "features/research/UpgradeV2Window.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"
#include "features/FeatureButton.h"
#include "features/FeatureList.h"
#include "features/research/UpgradeMgr.h"
#include "framework/events/EventManager.h"
#include "park/model/FactoryMgr.h"
#include "shell/events/FeatureEvents.h"
#include "shell/events/MoneyEvents.h"

using Pebblekit::EventManager;

namespace {
const engine::ComponentRegistrar<UpgradeV2Window> registerUpgradeV2Window;
const engine::ComponentRegistrar<TQArt::UpgradeArtWin> registerUpgradeArtWin;
const engine::ComponentRegistrar<TQArt::UpgradeItemArtView> registerUpgradeItemArtView;
}  // namespace

// Ties each reference to the field name it has in the template. The strings are lookup keys, so
// renaming a member here does not rename its field there.
void TQArt::UpgradeArtWin::BindFields(engine::TemplateFields& fields) {
  fields("btnClose", btnClose);
  fields("btnCommon", btnCommon);
  fields("btnEpic", btnEpic);
  fields("mScrollListArtView", mScrollListArtView);
  fields("mEmptyGO", mEmptyGO);
}

// UpgradeListItemVH draws through these references and checks the images and buttons for null
// before using them.
void TQArt::UpgradeItemArtView::BindFields(engine::TemplateFields& fields) {
  fields("imgOver", imgOver);
  fields("imgIcon", imgIcon);
  fields("txtLv", txtLv);
  fields("txtName", txtName);
  fields("txtDesc", txtDesc);
  fields("imgFill", imgFill);
  fields("txtFill", txtFill);
  fields("btnUpgrade", btnUpgrade);
  fields("txtCost", txtCost);
  fields("imgCost", imgCost);
  fields("btnFree", btnFree);
  fields("txtFreeCount", txtFreeCount);
}

void UpgradeV2Window::InitCtrl() {
  mUpgradeArtWin = GetComponent<TQArt::UpgradeArtWin>();
  TQArt::ScrollListArtView* list = mUpgradeArtWin ? mUpgradeArtWin->mScrollListArtView.Get() : nullptr;
  mUpgradeListAdapter = AddListAdapter<UpgradeListAdapter>(list, "UpgradeV2Window");
  // On a first open OnPreOpen may come before the adapter's first frame and find no Data; this
  // callback then fills the list.
  if (mUpgradeListAdapter) mUpgradeListAdapter->onInitialized.Add({this, &UpgradeV2Window::OnInitData});
}

// Uses the stored mUpgradeType, so the window reopens on the tab last shown, and fills the list
// anew because levels or the park may have changed meanwhile.
void UpgradeV2Window::OnPreOpen() {
  SelectBtn(mUpgradeType);
  OnInitData();
}

void UpgradeV2Window::SelectBtn(UpgradeType type) {
  if (!mUpgradeArtWin) return;
  // The two conditions are opposites, so exactly one tab button can be tapped: with Common shown,
  // that is Epic.
  if (engine::Button* common = mUpgradeArtWin->btnCommon.Get()) common->SetInteractable(type != UpgradeType::Common);
  if (engine::Button* epic = mUpgradeArtWin->btnEpic.Get()) epic->SetInteractable(type == UpgradeType::Common);
}

void UpgradeV2Window::OnInitData() {
  // A normal state before the adapter's first frame, hence an info line and not an error.
  if (!mUpgradeListAdapter || !mUpgradeListAdapter->Data) {
    engine::Log::Info("mUpgradeListAdapter.Data  is NULL");
    return;
  }
  std::vector<UpgradeListItemVM> items;
  if (UpgradeMgr* mgr = UpgradeMgr::IsEnabled ? UpgradeMgr::Instance() : nullptr) {
    // The park is read at each fill, so Common rows follow a change of park at the next open or
    // tab tap.
    for (UpgradeInfo* info : mgr->GetTypeList(mUpgradeType, Tidewell::FactoryMgr::Instance().CurFacID())) {
      items.push_back({info});
    }
  }
  // Taken before the items are moved into the list below, after which the vector's content can no
  // longer be relied on.
  const bool empty = items.empty();
  if (mUpgradeArtWin && mUpgradeArtWin->mEmptyGO) mUpgradeArtWin->mEmptyGO->SetActive(empty);
  mUpgradeListAdapter->sceneObject().SetActive(!empty);
  // Runs for an empty tab too, so that rows of the tab shown before do not stay in the list.
  mUpgradeListAdapter->Data->ResetItems(std::move(items));
}

// Whatever is added here must be taken off in ClearMsg with the same object and method; the last
// argument of BindClick chooses between adding and removing.
void UpgradeV2Window::InitMsg() {
  if (!mUpgradeArtWin) return;
  BindClick(mUpgradeArtWin->btnClose, this, &UpgradeV2Window::OnCloseClick, true);
  BindClick(mUpgradeArtWin->btnCommon, this, &UpgradeV2Window::OnCommonClick, true);
  BindClick(mUpgradeArtWin->btnEpic, this, &UpgradeV2Window::OnEpicClick, true);
  EventManager::AddListener<LGDiamondChange>(this, &UpgradeV2Window::DiamondChange);
  EventManager::AddListener<LGEventResearchRefresh>(this, &UpgradeV2Window::UpgradeRefresh);
}

void UpgradeV2Window::ClearMsg() {
  if (mUpgradeArtWin) {
    BindClick(mUpgradeArtWin->btnClose, this, &UpgradeV2Window::OnCloseClick, false);
    BindClick(mUpgradeArtWin->btnCommon, this, &UpgradeV2Window::OnCommonClick, false);
    BindClick(mUpgradeArtWin->btnEpic, this, &UpgradeV2Window::OnEpicClick, false);
  }
  EventManager::RemoveListener<LGDiamondChange>(this, &UpgradeV2Window::DiamondChange);
  EventManager::RemoveListener<LGEventResearchRefresh>(this, &UpgradeV2Window::UpgradeRefresh);
}

// A new diamond balance can change which Epic rows are affordable, and so whether their buttons
// react.
void UpgradeV2Window::DiamondChange(const LGDiamondChange& /*evt*/) { RefreshVisible(); }

void UpgradeV2Window::UpgradeRefresh(const LGEventResearchRefresh& /*evt*/) { RefreshVisible(); }

// Redraws holders in place, without resetting the items. Rows out of view need nothing, since
// SetData refreshes a holder when it is bound to a row again.
void UpgradeV2Window::RefreshVisible() {
  if (!mUpgradeListAdapter) return;
  for (std::size_t i = 0; i < mUpgradeListAdapter->visibleCount(); ++i) mUpgradeListAdapter->GetVisible(i).Refresh();
}

void UpgradeV2Window::OnCloseClick() { CloseWindow(); }

void UpgradeV2Window::OnCommonClick() { ShowTab(UpgradeType::Common); }

void UpgradeV2Window::OnEpicClick() { ShowTab(UpgradeType::Epic); }

// The type is stored first because OnInitData reads mUpgradeType, not the argument.
void UpgradeV2Window::ShowTab(UpgradeType type) {
  mUpgradeType = type;
  SelectBtn(type);
  OnInitData();
}
