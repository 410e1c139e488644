/*
 * Gives the skin windows typed access to the widgets of their scene objects. The records hold
 * references and default sprites but no display logic: a window finds its record with GetComponent
 * in InitCtrl, works on texts, images and buttons through it, and tests each reference before use
 * because it may be empty. NibSkinGridItemArtView is the shared piece, used both for the cells of
 * the wardrobe's grid and for its three worn slots, so FillSkinCell can draw either.
 */
#pragma once
// The art records of the skin windows: the wardrobe, one grid cell (also the box result's skin cell),
// the item detail and the bonus summary.

#include "engine/resources/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/art/ScrollGridArtView.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

class NibSkinGridItemArtView : public ArtRecord {
 public:
  engine::Ref<engine::Button> mBtnMain;
  // Shown in a grid cell when its item is worn, but kept hidden in the wardrobe's worn slots.
  engine::Ref<engine::SceneObject> mGOEquipedHint;
  engine::Ref<engine::Image> mImgBG;
  engine::Ref<engine::Image> mImgContent;
  engine::Ref<engine::Text> mTxtGrade;

  void BindFields(engine::TemplateFields& fields);
};

class NibSkinArtWin : public ArtRecord {
 public:
  engine::Ref<engine::Button> mBtnClose;
  engine::Ref<engine::Text> mTxtEffect;
  engine::Ref<engine::SceneObject> mHeroContainer;
  // The sprites of an empty worn slot.
  const engine::Sprite* mDefaultBG = nullptr;
  // Plain pointers that may stay null; SkinWindow::SetEquipView picks one by slot and passes it to
  // the cell's content image.
  const engine::Sprite* mDefalutHat = nullptr;
  const engine::Sprite* mDefalutCloth = nullptr;
  const engine::Sprite* mDefalutShoes = nullptr;
  engine::Ref<NibSkinGridItemArtView> mEquipHat;
  engine::Ref<NibSkinGridItemArtView> mEquipCloth;
  engine::Ref<NibSkinGridItemArtView> mEquipShoes;
  engine::Ref<engine::Button> mBtnHat;
  engine::Ref<engine::Button> mBtnCloth;
  engine::Ref<engine::Button> mBtnShoes;
  engine::Ref<ScrollGridArtView> mScrollGridArtView;
  engine::Ref<engine::Button> mBtnBuffDesc;

  void BindFields(engine::TemplateFields& fields);
};

class NibSkinDetailArtWin : public ArtRecord {
 public:
  engine::Ref<engine::Button> mBtnClose;
  engine::Ref<engine::Text> mTxtName;
  engine::Ref<engine::Text> mTxtGrade;
  engine::Ref<engine::Image> mImgContent;
  // Takes the item's global buff text, while mTxtSpeed below takes its personal one;
  // SkinDetailWindow::Refresh writes both.
  engine::Ref<engine::Text> mTxtProfit;
  engine::Ref<engine::Text> mTxtSpeed;
  engine::Ref<engine::Button> mBtnWear;
  engine::Ref<engine::Button> mBtnRemove;

  void BindFields(engine::TemplateFields& fields);
};

class NibSkinBuffDescArtWin : public ArtRecord {
 public:
  engine::Ref<engine::Button> mBtnClose;
  engine::Ref<engine::Text> mTxtGlobalBuffDesc;
  // The worn hat's, cloth's and shoes' personal buffs.
  engine::Ref<engine::Text> mTxtBuffADesc;
  engine::Ref<engine::Text> mTxtBuffBDesc;
  engine::Ref<engine::Text> mTxtBuffCDesc;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
