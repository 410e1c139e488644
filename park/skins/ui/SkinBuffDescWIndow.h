#pragma once
// The bonus summary of the worn items: the global profit bonus and, per worn item above Common, its
// personal buff (line A the hat, B the cloth, C the shoes).

#include "park/skins/ui/SkinArtRecords.h"
#include "ui/window/BaseWindowWrapper.h"

namespace Tidewell {

class SkinBuffDescWIndow : public BaseWindowWrapper<SkinBuffDescWIndow> {
 public:
  TQArt::NibSkinBuffDescArtWin* mArtWin = nullptr;

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
};

}  // namespace Tidewell
