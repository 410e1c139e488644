/*
 * Draws a cost button on top of the base button's mode logic, with its refresh either immediate or
 * in two steps. The two-step form first refreshes with ads forced off, then a coroutine repeats
 * the refresh with ads allowed. At most one such coroutine is pending, and mCoroutine is its
 * handle.
 */
#include "monetisation/FreeBtn.h"

#include "framework/routine/CoDelegator.h"
#include "shell/FrameworkUtil.h"

using Pebblekit::CheckStatus;

FreeBtn::FreeBtn(TQArt::FreeBtnArtView& artView) : BaseADBtn(artView.btnMain), mArtView(&artView) {
  // The sub-description starts hidden; owners reach it through txtSubDesc().
  if (engine::Text* subDesc = artView.txtSubDesc.Get()) subDesc->sceneObject().SetActive(false);
}

// A pending DelayRefresh would otherwise resume on a destroyed button.
FreeBtn::~FreeBtn() { StopDelay(); }

void FreeBtn::RefreshAD(Pebblekit::CheckResult checkResult, CommonAdType adType, bool forceDisableAD, double cost) {
  mCost_ = cost;
  BaseRefreshAD(std::move(checkResult), adType, forceDisableAD);
}

void FreeBtn::RefreshADWithDelay(Pebblekit::CheckResult checkResult, CommonAdType adType, double cost) {
  mCost_ = cost;
  // A pending refresh carries an older result; the new one replaces it either way.
  StopDelay();
  if (mCheckResult().mCheckStatus != CheckStatus::Fail_CoinNotEnough) {
    RefreshAD(std::move(checkResult), adType, false, cost);
    return;
  }
  // The result is copied here, not moved, because the coroutine on the next line still needs it.
  RefreshAD(checkResult, adType, true, cost);
  mCoroutine = Pebblekit::CoDelegator::Coroutine(DelayRefresh(std::move(checkResult), adType, cost));
}

engine::Routine FreeBtn::DelayRefresh(Pebblekit::CheckResult checkResult, CommonAdType adType, double cost) {
  co_await engine::WaitSeconds{kAdDelaySecs};
  // Cleared before the refresh, so that a StopDelay reached from it finds no handle and does not
  // stop the routine that is running.
  mCoroutine = {};
  RefreshAD(std::move(checkResult), adType, false, cost);
}

void FreeBtn::StopDelay() {
  if (!mCoroutine) return;
  Pebblekit::CoDelegator::StopCoroutineEx(mCoroutine);
  mCoroutine = {};
}

void FreeBtn::OnAdStatus(bool enableAD) {
  BaseADBtn::OnAdStatus(enableAD);
  TQArt::FreeBtnArtView* view = mArtView.Get();
  if (!view) return;
  const CheckStatus status = mCheckResult().mCheckStatus;
  if (status == CheckStatus::Fail_Locked) {
    view->sceneObject().SetActive(false);
    return;
  }
  view->sceneObject().SetActive(true);
  const std::string cost = FrameworkUtil::ShortStr(mCost_);
  // At the top level the word Max replaces the cost.
  SetLabel(view->txtCost, status == CheckStatus::Fail_MAX ? "Max" : cost);
  SetShown(view->goADInfo, mADActived());
  // The ad text is rewritten only in ad mode; outside it, the old text stays.
  if (mADActived()) SetLabel(view->txtAdDesc, cost);
}

engine::SceneObject* FreeBtn::ArtObject() const {
  const TQArt::FreeBtnArtView* view = mArtView.Get();
  return view ? &view->sceneObject() : nullptr;
}

engine::Text* FreeBtn::txtSubDesc() const {
  const TQArt::FreeBtnArtView* view = mArtView.Get();
  return view ? view->txtSubDesc.Get() : nullptr;
}
