#pragma once
// The flash text's art record: the object holding the text, and the text label.

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

class FlashTxtArtWin : public ArtRecord {
 public:
  engine::Ref<engine::SceneObject> mTxtParent;
  engine::Ref<engine::Text> mTxt;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
