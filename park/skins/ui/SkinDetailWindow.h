#pragma once
// One skin item: its name, grade, icon, global bonus and personal buff, with a wear or a remove button.
// It stays open after either; the skin-change broadcast refreshes the wardrobe behind it.

#include "park/skins/ui/SkinArtRecords.h"
#include "ui/window/BaseWindowWrapper.h"

namespace Tidewell {

class SkinInfo;

class SkinDetailWindow : public BaseWindowWrapper<SkinDetailWindow> {
 public:
  TQArt::NibSkinDetailArtWin* mArtWin = nullptr;
  SkinInfo* mSkinInfo = nullptr;

  // Shows the item; one whose skin row is gone is refused with an error.
  static void OpenWin(SkinInfo& skinInfo);
  void Refresh();

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;

 private:
  void OnBtnWear();
  void OnBtnRemove();
};

}  // namespace Tidewell
