#pragma once
// The main screen over the park view: the bars of the running boosts and buffs, the flying-reward side
// buttons and the buttons to every other screen, with hints for a possible next park and a doable upgrade
// task. Its timed parts refresh every 0.2 s of game time, its buttons' visibility every frame. What it
// reads of later managers and the windows it opens go through MainScreenLinks.

#include <memory>

#include "framework/events/BaseSend.h"
#include "framework/routine/CountDown.h"
#include "park/ui/NibMainArtWin.h"
#include "ui/window/BaseWindowWrapper.h"

class LGCoinOptChange;
class LGEventSpeedBoostOpen;
class LGEventProfitOpen;
class LGEventShowFlyBtn;

namespace Tidewell {

class LGEventUpgradeBlock;

class MainWindow : public BaseWindowWrapper<MainWindow> {
 public:
  static constexpr float kRefreshSecs = 0.2f;
  // The spans the profit bars fill against.
  static constexpr float kProfitBarSecs = 1200.0f;
  static constexpr float kProfitX5BarSecs = 300.0f;
  static constexpr int kSkinFromPark = 2;
  static constexpr int kBoxFromPark = 2;
  static constexpr int kVaultFromPark = 3;
  static constexpr int kFingerParkRow = 2;
  static constexpr int kFingerGuideStep = 5;

  TQArt::NibMainArtWin* mArtWin = nullptr;
  std::unique_ptr<Pebblekit::CountDown> mCountDown;

  void Refresh();
  void SetBtnActive();
  void RefreshNext();
  void RefreshNextHint();
  void RefreshUpgradeHint();
  void FixedLogicUpdate();
  void RefreshSpeedBuff();
  void RefreshProfitBuff();
  void RefreshFlyBtns();
  // Hidden when secs is 0 or less; otherwise shown with its time.
  void SetLeftTime(TQArt::TimeBtnArtView* view, float secs);

  void OnBtnBox();
  void OnBtnSpinClick();
  void OnBtnBoost();
  void OnBtnCoins();
  void OnProfit();
  void OnBtnNextClick();
  void OnShop();
  void OnUpgrade();
  void OnVault();
  void OnEquip();

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void LogicUpdate() override;

  // The share of remaining in max, within [0, 1]; 0 when max is not positive.
  static float FillOf(double remaining, double max);

 private:
  void OnCoinOptChange(const LGCoinOptChange& evt);
  void OnBlockUpgrade(const LGEventUpgradeBlock& evt);
  void SpeedBoostOpen(const LGEventSpeedBoostOpen& evt);
  void OnProfitBuffChange(const LGEventProfitOpen& evt);
  void OnShowFlyBtn(const LGEventShowFlyBtn& evt);
  void OnFactorChange(const Pebblekit::SendArgs& args);
  void SetButtons(bool add);
};

}  // namespace Tidewell
