#pragma once
// The art records of the achievement screens: the list window, one row of it, and the claim notice.

#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/art/ScrollListArtView.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

class AchievementArtWin : public ArtRecord {
 public:
  engine::Ref<engine::Button> btnClose;
  engine::Ref<ScrollListArtView> mScrollListArtView;

  void BindFields(engine::TemplateFields& fields);
};

class AchievementItemArtView : public ArtRecord {
 public:
  engine::Ref<engine::Text> txtReward;
  engine::Ref<engine::Text> txtDesc;
  engine::Ref<engine::Text> txtFill;
  engine::Ref<engine::Image> imgFill;
  engine::Ref<engine::SceneObject> imgComplete;
  engine::Ref<engine::Button> btnComplete;
  engine::Ref<engine::SceneObject> unActive;

  void BindFields(engine::TemplateFields& fields);
};

class AchievementCompleteArtWin : public ArtRecord {
 public:
  engine::Ref<engine::Text> txtTip;
  // {0} the park ID, {1} the profit as a percentage.
  std::string mTipFormat = "Reward: Factory {0} profit +{1}";
  engine::Ref<engine::Button> btnOK;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
