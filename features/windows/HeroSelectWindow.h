#pragma once
// The hero pick: a roulette over model previews. The opener hands in a level and the previews' model
// templates; the default preview starts picked and turning. A rewarded ad re-rolls: the highlight hops
// from preview to preview at a slowing pace for RANDOM_TIME seconds and stops on a pick other than the
// one before. Confirming gives the models back and broadcasts UIEventHeroSelected with the level and
// the pick.

#include <memory>
#include <string>
#include <vector>

#include "features/windows/HeroSelectArtWin.h"
#include "features/windows/ModelShowView.h"
#include "ui/window/BaseWindowWrapper.h"

class HeroSelectWindow : public BaseWindowWrapper<HeroSelectWindow> {
 public:
  TQArt::HeroSelectArtWin* mHeroSelectArtWin = nullptr;
  std::vector<std::unique_ptr<ModelShowView>> mModelShowViews;
  int mSelecteIndex = 0;
  int mHeroLV = 0;
  bool mStartRandom = false;
  float mPassTime = 0.0f;
  float mCurPassTime = 0.0f;
  float mRandomInterval = 0.0f;

  // Fills the previews (paths beyond them are ignored) and opens the window.
  void OpenWindow(int heroLV, const std::vector<std::string>& paths);
  // Marks exactly the preview at the index; -1 marks none.
  void SelectIndex(int index);
  void FinalSelectIndex(int index);

  void OnBtnAD();
  // The re-roll, once the ad has paid.
  void OnReselect();
  void OnOKClick();
  // A uniform preview index below RANGE; with ignoreSelected never the current pick (RANGE above 1).
  // -1 when RANGE holds no preview.
  int RandomIndex(bool ignoreSelected) const;

  void InitCtrl() override;
  void InitMsg() override;
  void ClearMsg() override;
  void LogicUpdate() override;

 private:
  void SetOKInteractable(bool interactable) const;
};
