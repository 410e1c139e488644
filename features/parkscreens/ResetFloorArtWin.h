#pragma once
// The floor-reset window's art record: one icon per prestige level, the stage and profit texts, the icon
// and the close and reset buttons.

#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

class ResetFloorArtWin : public ArtRecord {
 public:
  std::vector<const engine::Sprite*> mLevelSprites;
  engine::Ref<engine::Text> txtCurStage;
  engine::Ref<engine::Text> txtNextStage;
  engine::Ref<engine::Text> txtProfit;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Button> btnReset;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
