#pragma once
// The purchase window of the two no-ads products. Nothing in the game opens it: the store hooks are
// empty, so a purchase started here never completes. While it is shown its texts refresh twice a second
// (the time left of a timed period).

#include <memory>

#include "framework/routine/CountDown.h"
#include "monetisation/NoAdArtWin.h"
#include "ui/window/BaseWindowWrapper.h"

class LGEventPurchaseInited;
class LGEventPurchaseSuccess;

class NoAdWindow : public BaseWindowWrapper<NoAdWindow> {
 public:
  static constexpr float kRefreshSecs = 0.5f;

  TQArt::NoAdArtWin* mNoAdArtWin = nullptr;
  std::unique_ptr<Pebblekit::CountDown> mCountDown;

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void RefreshView();

 protected:
  void Tick() override;

 private:
  void BindButtons(bool bind);
  void OnTmpNoAd();
  void OnForeverNoAd();
  void OnRestore();
  void OnCloseClick();
  void OnPurchaseInited(const LGEventPurchaseInited& evt);
  void OnPurchaseSuccess(const LGEventPurchaseSuccess& evt);
};
