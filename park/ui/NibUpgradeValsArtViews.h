#pragma once
// The art records of the task window and of one task row. The row's cost button shows the cost, or the
// ad mark when a rewarded ad stands in for the coins.

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/art/ScrollListArtView.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

class NibUpgradeValsArtWin : public ArtRecord {
 public:
  engine::Ref<engine::Button> btnClose;
  engine::Ref<ScrollListArtView> mScrollListArtView;
  engine::Ref<engine::SceneObject> mEmptyGO;

  void BindFields(engine::TemplateFields& fields);
};

class NibUpgradeValsItemArtView : public ArtRecord {
 public:
  engine::Ref<engine::Text> mTxtTitle;
  engine::Ref<engine::Text> mTxtDesc;
  engine::Ref<engine::Image> mInfoIcon;
  engine::Ref<engine::Button> btnFreeUpgrade;
  engine::Ref<engine::Text> mTxtCost;
  engine::Ref<engine::SceneObject> mGOAD;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
