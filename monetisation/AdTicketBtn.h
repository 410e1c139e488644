#pragma once
// The ad-capable uses-left button: free while uses are left ("FREE 2", "2/3"), then an ad per use.

#include "monetisation/AdBtnArtViews.h"
#include "monetisation/BaseADBtn.h"

class AdTicketBtn : public BaseADBtn {
 public:
  static constexpr int kNoMaximum = -1;

  explicit AdTicketBtn(TQArt::AdTicketBtnArtView& artView);

  // A success while uses are left, else a failure that asks for an ad.
  void RefreshAD(int leftCount, int maxCount, CommonAdType adType, bool forceDisableAD);
  void OnAdStatus(bool enableAD) override;

  int mLeftNum() const { return mLeftNum_; }
  int mMaxNum() const { return mMaxNum_; }

 private:
  engine::Ref<TQArt::AdTicketBtnArtView> mArtView;
  int mLeftNum_ = 0;
  int mMaxNum_ = kNoMaximum;
};
