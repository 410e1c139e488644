#pragma once
// The art records of the research window (two tabs over one list) and of one of its rows.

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

class UpgradeArtWin : public ArtRecord {
 public:
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Button> btnCommon;
  engine::Ref<engine::Button> btnEpic;
  engine::Ref<ScrollListArtView> mScrollListArtView;
  // Shown instead of the list when the tab has no row.
  engine::Ref<engine::SceneObject> mEmptyGO;

  void BindFields(engine::TemplateFields& fields);
};

class UpgradeItemArtView : public ArtRecord {
 public:
  // The top-level mark.
  engine::Ref<engine::SceneObject> imgOver;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> txtLv;
  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Text> txtDesc;
  engine::Ref<engine::Image> imgFill;
  engine::Ref<engine::Text> txtFill;
  engine::Ref<engine::Button> btnUpgrade;
  engine::Ref<engine::Text> txtCost;
  engine::Ref<engine::Image> imgCost;
  // A level for a rewarded ad.
  engine::Ref<engine::Button> btnFree;
  engine::Ref<engine::Text> txtFreeCount;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
