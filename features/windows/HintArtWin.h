#pragma once
// The hint bubble's art record: the bubble's rectangle, its text and the close button.

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

class HintArtWin : public ArtRecord {
 public:
  engine::Ref<engine::UiRect> mContent;
  engine::Ref<engine::Text> mTxtContent;
  engine::Ref<engine::Button> mBtnClose;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
