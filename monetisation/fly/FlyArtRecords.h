#pragma once
// The art records of the flyer and of its claim window.

#include <string>
#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

// The flyer: the moving object, its tap area, the container of one model per reward kind (each named
// like its kind), the trail and the model drawers switched on and off with the flyer.
class FlyWrapperArtWin : public ArtRecord {
 public:
  engine::Ref<engine::SceneObject> mFlyRewardTrans;
  engine::Ref<engine::Button> btnReward;
  engine::Ref<engine::SceneObject> rewardModelContainer;
  engine::Ref<engine::Image> trailRenderer;
  std::vector<engine::Ref<engine::Image>> meshRenderers;

  void BindFields(engine::TemplateFields& fields);
};

// The claim window: one icon per reward kind, the reward or description text, the extra diamonds and the
// ad button. The title and description texts are not read (the window shows terms).
class FlyRewardArtWin : public ArtRecord {
 public:
  engine::Ref<engine::SceneObject> bg;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::SceneObject> mContainerOfHeroModel;  // optional
  engine::Ref<engine::Text> txtDesc;
  engine::Ref<engine::Text> txtReward;
  engine::Ref<engine::Text> txtDiamondReward;
  engine::Ref<engine::Button> btnSumit;
  const engine::Sprite* Sprite_FLY_Coin = nullptr;
  std::string CoinTitle = "Free Cash";
  const engine::Sprite* Sprite_FLY_AutoCollect = nullptr;
  std::string AutoCollectTitle = "Auto Collect";
  std::string AutoCollectDesc = "Auto Collect";
  const engine::Sprite* Sprite_FLY_Boost = nullptr;
  std::string BoostTitle = "Boost";
  std::string BoostDesc = "SPEED UP FOR {0} SEC!";
  const engine::Sprite* Sprite_FLY_AddRunner = nullptr;
  std::string AddRunnerTitle = "ADD";
  std::string AddRunnerDesc = "Add {0} Level Animal";
  const engine::Sprite* Sprite_FLY_profit = nullptr;
  std::string ProfitTitle = "Profit";
  std::string ProfitDesc = "PROFIT X2 For {0} SEC!";

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
