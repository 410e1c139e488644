#pragma once
// The research window: a Common and an Epic tab over one recycling list of the tab's rows; the tab stays
// as it was between opens. Diamond changes and research levels refresh the rows; coin changes do not.

#include "features/research/UpgradeArt.h"
#include "features/research/UpgradeListAdapter.h"
#include "features/research/UpgradeType.h"
#include "ui/window/BaseWindowWrapper.h"

class LGDiamondChange;
class LGEventResearchRefresh;

class UpgradeV2Window : public BaseWindowWrapper<UpgradeV2Window> {
 public:
  TQArt::UpgradeArtWin* mUpgradeArtWin = nullptr;
  UpgradeType mUpgradeType = UpgradeType::Common;
  UpgradeListAdapter* mUpgradeListAdapter = nullptr;

  void InitCtrl() override;
  void OnPreOpen() override;
  // The shown tab's button is the one not interactable.
  void SelectBtn(UpgradeType type);
  void OnInitData();
  void OnOpen() override {}
  void InitMsg() override;
  void ClearMsg() override;
  void DiamondChange(const LGDiamondChange& evt);
  void UpgradeRefresh(const LGEventResearchRefresh& evt);
  void OnCloseClick();
  void OnCommonClick();
  void OnEpicClick();

 private:
  void RefreshVisible();
  void ShowTab(UpgradeType type);
};
