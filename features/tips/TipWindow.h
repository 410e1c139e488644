#pragma once
// The base of the tip windows: the window keeps the tip it was opened for and releases it when it closes.

#include <optional>

#include "features/tips/TipInfo.h"
#include "features/tips/TipMgr.h"
#include "ui/window/BaseWindowWrapper.h"

template <typename T>
class TipWindow : public BaseWindowWrapper<T> {
 public:
  // A copy: the waiting tip itself goes when it is released.
  std::optional<TipInfo> mTipInfo;

  void OnPreClose() override {
    if (mTipInfo && TipMgr::IsEnabled) {
      if (TipMgr* tips = TipMgr::Instance()) tips->ReleaseTipInfo(*mTipInfo);
    }
    mTipInfo.reset();
  }

 protected:
  // A fresh gift draw times the part of it the window pays; 0 without tips.
  static double DrawReward(double part) {
    const TipMgr* tips = TipMgr::IsEnabled ? TipMgr::Instance() : nullptr;
    return tips ? tips->mGiftReward() * part : 0.0;
  }
  // Keeps the tip; nothing without a window template.
  static T* Keep(const TipInfo& tip) {
    T* window = T::Instance();
    if (window) window->mTipInfo = tip;
    return window;
  }
};
