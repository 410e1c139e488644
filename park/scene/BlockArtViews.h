#pragma once
// The art records of a block's two in-world panels, filled in the park template; the panels only read them.

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tidewell {

class NibBlockLockArtView : public engine::Component {
 public:
  engine::Ref<engine::Button> mUnlockedBtn;
  engine::Ref<engine::Text> mTxtUnlockedCost;
  engine::Ref<engine::SceneObject> mFinger;

  void BindFields(engine::TemplateFields& fields);
};

class NibBlockUnlockArtView : public engine::Component {
 public:
  engine::Ref<engine::Text> mTxtLevel;
  engine::Ref<engine::Text> mTxtName;
  engine::Ref<engine::Text> mTxtUnitPrice;
  engine::Ref<engine::Text> mTxtTime;
  engine::Ref<engine::Image> mImgStarProgress;
  // Its children are the star slots; a slot's first child is the filled star.
  engine::Ref<engine::SceneObject> mStarLevel;
  engine::Ref<engine::Button> mUpgrade;
  engine::Ref<engine::Text> mTxtUpgradeCost;
  engine::Ref<engine::Button> mBtnAd;
  engine::Ref<engine::Text> mTxtAdLeft;
  engine::Ref<engine::SceneObject> mFinger;

  void BindFields(engine::TemplateFields& fields);
};

inline const engine::ComponentRegistrar<NibBlockLockArtView> registerNibBlockLockArtView;
inline const engine::ComponentRegistrar<NibBlockUnlockArtView> registerNibBlockUnlockArtView;

}  // namespace Tidewell
