#pragma once
// The offline window's art record: close, ad and diamond buttons, the reward text, the optional fill and
// minutes text of the time away, the optional diamond price text and the price of the triple reward.

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

class OfflineArtWin : public ArtRecord {
 public:
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Text> txtCount;
  engine::Ref<engine::Image> mImgSecProgress;
  engine::Ref<engine::Text> mTxtSecProgress;
  engine::Ref<engine::Button> btnAD;
  engine::Ref<engine::Button> btnDiamond;
  engine::Ref<engine::Text> txtCost;
  int diamondCost = 50;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
