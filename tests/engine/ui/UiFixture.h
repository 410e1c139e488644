#pragma once
// A clean scene and event system per test, with builders for canvases and widgets in screen pixels.

#include <string>

#include "../SceneFixture.h"
#include "engine/math/Vec2.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace uitest {

class UiTest : public scenetest::SceneTest {
 protected:
  static engine::SceneObject& MakeCanvas(const std::string& name, int sortingOrder,
                                         engine::SceneObject* parent = nullptr) {
    engine::SceneObject& object = engine::SceneObject::Create(name, parent);
    object.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
    return object;
  }

  // An object with a rectangle centred at `center` (in its parent's space), without a graphic.
  static engine::SceneObject& MakeRect(const std::string& name, engine::SceneObject& parent, engine::Vec2 center,
                                       engine::Vec2 size) {
    engine::SceneObject& object = engine::SceneObject::Create(name, &parent);
    object.SetLocalPosition({center.x, center.y, 0.0f});
    object.AddComponent<engine::UiRect>().SetRectSize(size);
    return object;
  }

  // A hittable image.
  static engine::SceneObject& MakeImage(const std::string& name, engine::SceneObject& parent, engine::Vec2 center,
                                        engine::Vec2 size) {
    engine::SceneObject& object = MakeRect(name, parent, center, size);
    object.AddComponent<engine::Image>();
    return object;
  }
};

}  // namespace uitest
