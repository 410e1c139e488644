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
  // Keeps the tip and opens the window; nothing without a window template.
  static T* Keep(const TipInfo& tip) {
    T* window = T::Instance();
    if (window) window->mTipInfo = tip;
    return window;
  }
};
