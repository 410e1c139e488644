/*
 * Fills the recycled rows of the research list and turns taps on them into level gains. The
 * adapter hands a holder the UpgradeInfo at its item index; the holder keeps that pointer, and
 * Refresh redraws from it without a new bind. The price button pays through Upgrade, while the
 * free button waits for a rewarded ad and then adds a level unpaid. Neither click handler redraws
 * the row: that comes from UpgradeV2Window when it hears LGEventResearchRefresh.
 */
#include "features/research/UpgradeListAdapter.h"

#include "engine/scene/ComponentRegistry.h"
#include "features/FeatureText.h"
#include "features/research/RefUpgrade.h"
#include "features/research/UpgradeMgr.h"
#include "framework/util/Util.h"
#include "shell/DataMgr.h"
#include "shell/FrameworkUtil.h"

using Pebblekit::CheckStatus;

namespace {
const engine::ComponentRegistrar<UpgradeListAdapter> registerUpgradeListAdapter;

void Show(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void Show(engine::Component* widget, bool active) {
  if (widget) widget->sceneObject().SetActive(active);
}
}  // namespace

// The click handlers belong to the holder, not to a row: they read upgradeInfo at tap time, so a
// recycled holder needs no new binding.
void UpgradeListItemVH::CollectViews() {
  mItemView = root()->GetComponent<TQArt::UpgradeItemArtView>();
  if (!mItemView) return;
  if (engine::Button* upgrade = mItemView->btnUpgrade.Get()) upgrade->onClick.Add({this, &UpgradeListItemVH::OnUpgradeClick});
  if (engine::Button* free = mItemView->btnFree.Get()) free->onClick.Add({this, &UpgradeListItemVH::OnFreeClick});
}

void UpgradeListItemVH::SetData(UpgradeInfo* info) {
  upgradeInfo = info;
  Refresh();
}

void UpgradeListItemVH::Refresh() {
  if (!mItemView || !upgradeInfo) return;
  UpgradeInfo& info = *upgradeInfo;
  const RefUpgrade& ref = *info.mRefUpgrade;
  const int lv = info.mLevel.Val();
  const Pebblekit::CheckResult check = info.CanUpgrade();
  Util::SetText(mItemView->txtName, FeatureText(ref.Name));
  if (engine::Image* icon = mItemView->imgIcon.Get()) icon->SetSprite(ref.ProjectIcon());
  // The description shows the gain of one level whatever the stored level, the fill text below the
  // gain so far: a row of 5% a level at level 3 shows "+5%" and "+15%".
  Util::SetText(mItemView->txtDesc, FeatureText(ref.Desc), info.GetProfitStr(1));
  Util::SetText(mItemView->txtLv, "LV {0}", lv);
  if (engine::Image* fill = mItemView->imgFill.Get()) fill->SetFillLevel(info.LvProgress());
  // Level 0 leaves the text blank instead of showing a bonus of zero.
  Util::SetText(mItemView->txtFill, lv == 0 ? std::string() : info.GetProfitStr(lv));
  const bool atMax = check.mCheckStatus == CheckStatus::Fail_MAX;
  Show(mItemView->imgOver, atMax);
  if (engine::Button* upgrade = mItemView->btnUpgrade.Get()) {
    upgrade->sceneObject().SetActive(!atMax);
    upgrade->SetInteractable(check.mSuccess);
  }
  Util::SetText(mItemView->txtCost, FrameworkUtil::ShortStr(info.UpCost()));
  if (engine::Image* cost = mItemView->imgCost.Get()) {
    const DataMgr* dataMgr = DataMgr::Instance();
    const bool epic = ref.UpgradeType == UpgradeType::Epic;
    cost->SetSprite(!dataMgr ? nullptr : epic ? dataMgr->Sprite_Diamond() : dataMgr->Sprite_Coin());
  }
  // The ad offer appears just for a shortage of coins, so a row at its top level or short of
  // diamonds does not get it.
  Show(mItemView->btnFree.Get(), check.mCheckStatus == CheckStatus::Fail_CoinNotEnough);
  Util::SetText(mItemView->txtFreeCount, FeatureText("level+{0}"), 1);
}

void UpgradeListItemVH::OnUpgradeClick() {
  // Checked again at the tap, because coin changes do not redraw the rows and the button may still
  // show an older answer.
  if (upgradeInfo && upgradeInfo->CanUpgrade().mSuccess) upgradeInfo->Upgrade();
}

void UpgradeListItemVH::OnFreeClick() {
  DataMgr* dataMgr = DataMgr::Instance();
  if (!dataMgr || !upgradeInfo) return;
  // By the row's Index: the holder may show another row when the reward comes.
  const int index = upgradeInfo->mRefUpgrade->Index;
  dataMgr->ShowRewardAD(CommonAdType::CommonAD_UpgradeLabs, [index] {
    UpgradeMgr* mgr = UpgradeMgr::IsEnabled ? UpgradeMgr::Instance() : nullptr;
    UpgradeInfo* info = mgr ? mgr->InfoOfIndex(index) : nullptr;
    // A level bought while the ad ran may have reached the top.
    if (info && !info->IsMax()) info->OnSuccessUpgrade();
  });
}

void UpgradeListAdapter::OnFirstFrame() {
  // Data is made before the base class runs its first frame, so that anything started there finds
  // it; UpgradeV2Window::OnInitData gives up while Data is null.
  Data = std::make_unique<engine::ScrollViewItemList<UpgradeListItemVM>>(*this);
  ScrollViewListAdapter::OnFirstFrame();
}

void UpgradeListAdapter::UpdateViewsHolder(UpgradeListItemVH& holder) {
  holder.SetData((*Data)[static_cast<std::size_t>(holder.itemIndex())].mData);
}
