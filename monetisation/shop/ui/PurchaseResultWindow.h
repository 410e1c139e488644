#pragma once
// The box result: the skins just won, one cell each in winning order, and the diamonds added (hidden
// when none). Its equip button leads to the wardrobe.

#include <vector>

#include "monetisation/shop/ui/ShopArtRecords.h"
#include "ui/window/BaseWindowWrapper.h"

namespace Tidewell {

class SkinInfo;

class PurchaseResultWindow : public BaseWindowWrapper<PurchaseResultWindow> {
 public:
  int mDiamonNum = 0;
  std::vector<SkinInfo*> mSkinInfos;
  TQArt::NibPurchaseResultArtWin* mNibPurchaseResultArtWin = nullptr;

  // Keeps what was won and opens the window, or redraws it while it is open; an error line when it has no
  // template.
  static void OpenWin(int diamondNum, std::vector<SkinInfo*> skinInfos);

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void Refresh();

 private:
  void OnBtnEquip();
};

}  // namespace Tidewell
