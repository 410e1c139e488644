#pragma once
// The main screen's art record: the buff bars, the flying-reward side buttons, the buttons to the other
// screens and the hint markers. txtIncomePerSec, bntVault, btnSpecialCashier, btnProfitX5 and mBottomBG
// are kept for the template; no code reads them.

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "park/ui/TimeArtViews.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

class NibMainArtWin : public ArtRecord {
 public:
  engine::Ref<TimeProgressArtView> mSpeedTopBuffView;
  engine::Ref<TimeProgressArtView> mProfitTopBuffViewX5;
  engine::Ref<TimeProgressArtView> mProfitTopBuffView;
  engine::Ref<engine::Text> txtIncomePerSec;
  engine::Ref<engine::Button> btnBox;
  engine::Ref<engine::SceneObject> mFinger;
  engine::Ref<engine::Button> btnSpin;
  engine::Ref<engine::Button> bntVault;
  engine::Ref<engine::Button> btnSpecialCashier;
  engine::Ref<TimeBtnArtView> btnBoost;
  engine::Ref<TimeBtnArtView> btnCoins;
  engine::Ref<TimeBtnArtView> btnProfit;
  engine::Ref<TimeBtnArtView> btnProfitX5;
  engine::Ref<engine::Image> mBottomBG;
  engine::Ref<engine::Button> btnNext;
  engine::Ref<engine::SceneObject> goNextHint;
  engine::Ref<engine::Button> btnShop;
  engine::Ref<engine::Button> btnVault;
  engine::Ref<engine::Button> btnEquip;
  engine::Ref<engine::Button> btnUpgrade;
  engine::Ref<engine::SceneObject> goUpgradeHint;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
