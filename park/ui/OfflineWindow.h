#pragma once
// The offline window: shows the full base income of the time away and offers it twice for a rewarded ad
// or three times for diamonds, on top of the share already credited. Closing it asks for an interstitial.

#include <cstdint>

#include "park/ui/OfflineArtWin.h"
#include "ui/window/BaseWindowWrapper.h"

namespace Tidewell {

class OfflineWindow : public BaseWindowWrapper<OfflineWindow> {
 public:
  static constexpr int kAdMul = 2;
  static constexpr int kDiamondMul = 3;
  static constexpr int kFlyCoinCount = 20;

  TQArt::OfflineArtWin* mArtWin = nullptr;
  // The full base income of the time away.
  double reward = 0.0;
  float mSecs = 0.0f;
  float mMaxSecss = 0.0f;

  // Fills the window for the credited seconds and their cap and opens it; stays closed when the time
  // earns nothing.
  static void OpenWindow(std::int64_t offlineTime, std::int64_t maxSecs);

  void OnCloseClick();
  void OnADClick();
  void SuccessAD();
  void OnDiamondClick();
  // Adds reward x mul coins and flies coin icons to the currency bar.
  void Collect(int mul);

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;

 private:
  // False when there is nothing to offer.
  bool Fill(std::int64_t offlineTime, std::int64_t maxSecs);
};

}  // namespace Tidewell
