#pragma once
// The gold-item tip: a full gift draw for selling the item, then an interstitial request.

#include "features/tips/TipArt.h"
#include "features/tips/TipWindow.h"

class TipGoldItemWindow : public TipWindow<TipGoldItemWindow> {
 public:
  TQArt::TipGoldItemArtWin* mArtWin = nullptr;
  double reward = 0.0;

  using BaseWindowWrapper::OpenWindow;
  static void OpenWindow(const TipInfo& tip);

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void OnSellClick();
};
