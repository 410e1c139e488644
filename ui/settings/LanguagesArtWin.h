#pragma once
// The language picker's art record: its close button and the container of the language buttons.

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

class LanguagesArtWin : public ArtRecord {
 public:
  engine::Ref<engine::Button> mBtnClose;
  engine::Ref<engine::SceneObject> mBtnContainer;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
