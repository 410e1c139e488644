#pragma once
// The floor-reset window: the current and next prestige stage, the profit the reset brings and the next
// stage's icon. Reset asks for a rewarded ad; once it is earned the window broadcasts
// UIEventPrestigeUpgrade for its park and floor and closes.

#include "features/parkscreens/ResetFloorArtWin.h"
#include "ui/window/BaseWindowWrapper.h"

class ResetFloorWindow : public BaseWindowWrapper<ResetFloorWindow> {
 public:
  int mFactoryID = 0;
  int mFloorID = 0;
  int mPrestigeLv = 0;
  double mPrestigeProfit = 0.0;
  TQArt::ResetFloorArtWin* mArtWin = nullptr;

  // prestigeProfit is the multiplier after the reset (1.5 shows "+ 50%"). A level without an icon at
  // prestigeLV + 1 keeps the icon shown before, with an error.
  void SetData(int factoryID, int floorID, int prestigeLV, double prestigeProfit);
  void Refresh();
  void OnClickClose() { CloseWindow(); }
  void OnClickReset();

  void InitCtrl() override;
  void InitMsg() override;
  void ClearMsg() override;

 private:
  void OnResetEarned();
};
