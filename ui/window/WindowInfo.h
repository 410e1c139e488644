#pragma once
// The settings of one window, kept on its template: layer, open and close tweens, group and whether it
// blocks camera control while open.

#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "ui/window/WindowType.h"

namespace engine {
class TemplateFields;
}

namespace TQArt {

class WindowInfo : public engine::Component {
 public:
  bool mBlockCtrl = true;
  WindowType windowType = WindowType::Normal;
  OpenAnimType openAnimType = OpenAnimType::None;
  OpenAnimType closeAnimType = OpenAnimType::None;
  // Seconds of each tween.
  float animTime = 0.3f;
  // Where a Position tween starts on open and ends on close, and where it ends on open.
  engine::Vec3 defaultPos;
  engine::Vec3 openPos;
  // Open windows of the same nonzero group close when another of the group opens.
  int group = 0;

  void BindFields(engine::TemplateFields& fields);
};

}  // namespace TQArt
