#pragma once
// The art records of the shop windows: the live shop with its five slots, the box result, and the list
// shop with its cells.

#include <memory>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

// One slot of the live shop.
class NibPurchaseItem1ArtView : public ArtRecord {
 public:
  engine::Ref<engine::Button> mBtnMain;
  engine::Ref<engine::Text> mTxtCost;
  engine::Ref<engine::Text> mTxtTitle;
  engine::Ref<engine::Text> mTxtSubTitle;

  void BindFields(engine::TemplateFields& fields);
};

// A diamond pack.
class NibPurchaseItem2ArtView : public ArtRecord {
 public:
  engine::Ref<engine::Button> mBtnMain;
  engine::Ref<engine::Text> mTxtCost;
  engine::Ref<engine::Text> mTxtReward;

  void BindFields(engine::TemplateFields& fields);
};

// The live shop. Only the close button, the five slots and mGoRelatedSkin are read by code; the rest is
// the template's own wiring.
class NibPurchaseArtWin : public ArtRecord {
 public:
  engine::Ref<engine::Button> mBtnClose;
  engine::Ref<engine::ScrollView> mScrollRect;
  engine::Ref<engine::Button> mBtnAllProfit;
  engine::Ref<engine::Text> mTxtAllProfitCost;
  engine::Ref<engine::Text> mTxtAllProfitTitle;
  engine::Ref<engine::Button> mBtnBoxOffer1;
  engine::Ref<engine::Text> mTxtBoxOffer1Cost;
  engine::Ref<engine::Text> mTxtBoxOffer1SmallCount;
  engine::Ref<engine::Text> mTxtBoxOffer1DiamondCount;
  engine::Ref<engine::Text> mTxtBoxOffer1Title;
  engine::Ref<engine::Button> mBtnBoxOffer2;
  engine::Ref<engine::Text> mTxtBoxOffer2Cost;
  engine::Ref<engine::Text> mTxtBoxOffer2BigCount;
  engine::Ref<engine::Text> mTxtBoxOffer2SmallCount;
  engine::Ref<engine::Text> mTxtBoxOffer2DiamondCount;
  engine::Ref<engine::Text> mTxtBoxOffer2Title;
  engine::Ref<NibPurchaseItem1ArtView> mCash1;
  engine::Ref<NibPurchaseItem1ArtView> mCash2;
  engine::Ref<NibPurchaseItem1ArtView> mCash3;
  engine::Ref<NibPurchaseItem1ArtView> mEquip1;
  engine::Ref<NibPurchaseItem1ArtView> mEquip2;
  engine::Ref<NibPurchaseItem2ArtView> mNibPurchaseItem2ArtView;
  // Shown from park 2 on.
  std::vector<engine::Ref<engine::SceneObject>> mGoRelatedSkin;

  void BindFields(engine::TemplateFields& fields);
};

// The box result. Its skin cells are copies of mItemTemplate (a NibSkinGridItemArtView at its root) under
// mEquipContainer, laid out in rows of mColumns.
class NibPurchaseResultArtWin : public ArtRecord {
 public:
  engine::Ref<engine::Button> mBtnClose;
  engine::Ref<engine::Text> mTxtDiamondNum;
  engine::Ref<engine::SceneObject> mEquipContainer;
  engine::Ref<engine::Button> mBtnEquip;
  std::shared_ptr<const engine::Template> mItemTemplate;
  int mColumns = 5;
  engine::Vec2 mCellStep{170.0f, 200.0f};
  engine::Vec2 mFirstCell{-340.0f, 100.0f};

  void BindFields(engine::TemplateFields& fields);
};

// One cell of the list shop.
class ShopItemArtView : public ArtRecord {
 public:
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> txtMul;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> txtCost;

  void BindFields(engine::TemplateFields& fields);
};

// The list shop: a time-warp section and a boost section, each a column of cells copied from its
// template into its container, one below the other mCellStep apart.
class ShopArtWin : public ArtRecord {
 public:
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Text> txtTimeTitle;
  std::shared_ptr<const engine::Template> timeItem;
  engine::Ref<engine::SceneObject> timeContainer;
  engine::Ref<engine::Text> txtBoostTitle;
  std::shared_ptr<const engine::Template> boostItem;
  engine::Ref<engine::SceneObject> boostContainer;
  float mCellStep = 150.0f;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
