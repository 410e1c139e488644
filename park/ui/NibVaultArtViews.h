#pragma once
// The art records of the vault windows: the grid window with its cell template and the content the cells
// go under, one grid cell, and the detail window.

#include <memory>

#include "engine/math/Vec2.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

class NibVaultGridItemArtView : public ArtRecord {
 public:
  engine::Ref<engine::Button> mBtnMain;
  engine::Ref<engine::SceneObject> mGOLocked;
  engine::Ref<engine::Image> mImgLocked;
  engine::Ref<engine::Text> mTxtCost;
  engine::Ref<engine::SceneObject> mGOUnlocked;
  engine::Ref<engine::Image> mImgUnlocked;
  engine::Ref<engine::Text> mTxtLv;

  void BindFields(engine::TemplateFields& fields);
};

class NibVaultListArtWin : public ArtRecord {
 public:
  engine::Ref<engine::Button> mBtnClose;
  // Copied once per vault under mGridContent; its root carries a NibVaultGridItemArtView.
  std::shared_ptr<const engine::Template> mItemTemplate;
  engine::Ref<engine::SceneObject> mGridContent;
  // The grid's columns and the distance between cell centres; the first cell sits at mFirstCell.
  int mColumns = 3;
  engine::Vec2 mCellStep{260.0f, 280.0f};
  engine::Vec2 mFirstCell{-260.0f, 360.0f};

  void BindFields(engine::TemplateFields& fields);
};

class NibVaultDetailArtWin : public ArtRecord {
 public:
  engine::Ref<engine::Button> mBtnClose;
  engine::Ref<engine::Text> mTxtTitle;
  engine::Ref<engine::Text> mTxtDesc;
  engine::Ref<engine::Text> mTxtLevel;
  engine::Ref<engine::Image> mImgIcon;
  engine::Ref<engine::Text> mTxtEffectDesc;
  engine::Ref<engine::Text> mTxtEffectVals;
  engine::Ref<engine::Text> mTxtBtnDesc;
  engine::Ref<engine::Text> mTxtBtnCost;
  engine::Ref<engine::Button> mBtnMain;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
