#pragma once
// The free-box window's art record: the box object (with its FreeBox component) and the open button.

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

class NibFreeBoxArtWin : public ArtRecord {
 public:
  engine::Ref<engine::SceneObject> mFreeBoxGo;
  engine::Ref<engine::Button> mBtnOk;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
