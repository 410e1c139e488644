#pragma once
// A tip button over its art record: shows a waiting tip's icon and, when tapped, opens the tip's window.

#include <optional>

#include "features/tips/TipArt.h"
#include "features/tips/TipInfo.h"

class TipBtnView {
 public:
  explicit TipBtnView(TQArt::TipBtnArtView& artView);
  ~TipBtnView();
  TipBtnView(const TipBtnView&) = delete;
  TipBtnView& operator=(const TipBtnView&) = delete;

  engine::Ref<TQArt::TipBtnArtView> mTipBtnArtView;
  std::optional<TipInfo> mTipInfo;

  // Shows the tip's icon and brings the button to the front.
  void Show(const TipInfo& tip);
  // Opens the tip's window, then forgets the tip and hides the button.
  void OnClick();
  bool isActiveAndEnabled() const;
};
