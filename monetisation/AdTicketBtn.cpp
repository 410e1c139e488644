/*
 * Turns a count of remaining uses into a check result for the base button, then draws either the
 * ticket part or the ad part of the art.
 */
#include "monetisation/AdTicketBtn.h"

#include "engine/core/Culture.h"

using Pebblekit::CheckResult;
using Pebblekit::CheckStatus;

AdTicketBtn::AdTicketBtn(TQArt::AdTicketBtnArtView& artView) : BaseADBtn(artView.mBtnMain), mArtView(&artView) {}

void AdTicketBtn::RefreshAD(int leftCount, int maxCount, CommonAdType adType, bool forceDisableAD) {
  // The counts must be stored first, because BaseRefreshAD calls OnAdStatus, which prints them.
  mLeftNum_ = leftCount;
  mMaxNum_ = maxCount;
  BaseRefreshAD(leftCount > 0 ? CheckResult::DefaultSuccess : CheckResult::BuildFail(CheckStatus::Fail_ForceAD),
                adType, forceDisableAD);
}

void AdTicketBtn::OnAdStatus(bool enableAD) {
  // The base call decides mADActived, which the lines below read.
  BaseADBtn::OnAdStatus(enableAD);
  const TQArt::AdTicketBtnArtView* view = mArtView.Get();
  if (!view) return;
  SetShown(view->mGoTicketInfo, !mADActived());
  if (mMaxNum_ != kNoMaximum) {
    SetLabel(view->mTxtTicket, engine::Culture::Format("{0}/{1}", mLeftNum_, mMaxNum_));
  } else if (mLeftNum_ == 0) {
    SetLabel(view->mTxtTicket, "FREE");
  } else {
    // Without a maximum, 2 uses left read FREE 2 and 0 read plain FREE; with a maximum of 3 the
    // text is 2/3.
    SetLabel(view->mTxtTicket, engine::Culture::Format("FREE {0}", mLeftNum_));
  }
  SetShown(view->mGoADInfo, mADActived());
}
