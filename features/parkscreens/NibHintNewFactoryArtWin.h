#pragma once
// The current-park hint's art record: the park's name and picture and the enter button.

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

class NibHintNewFactoryArtWin : public ArtRecord {
 public:
  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Image> mImgCurWorld;
  engine::Ref<engine::Button> btnEnter;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
