#pragma once
// Shows or hides a widget's object, touching it only when its own active flag differs.

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Tidewell {

inline void SetShown(engine::SceneObject* object, bool shown) {
  if (object && object->IsActiveSelf() != shown) object->SetActive(shown);
}

inline void SetShown(const engine::Component* widget, bool shown) {
  if (widget) SetShown(&widget->sceneObject(), shown);
}

}  // namespace Tidewell
