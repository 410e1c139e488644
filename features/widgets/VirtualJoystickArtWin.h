#pragma once
// The joystick window's art record: the background and the handle, children of the window's object.

#include "engine/scene/Ref.h"
#include "engine/ui/UiRect.h"
#include "ui/window/ArtRecord.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

class VirtualJoystickArtWin : public ArtRecord {
 public:
  engine::Ref<engine::UiRect> mBg;
  engine::Ref<engine::UiRect> mHandle;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
