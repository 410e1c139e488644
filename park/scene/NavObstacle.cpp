/*
 * Adds the object's box to a navigation floor, with mSize multiplied by world scale.
 */
#include "park/scene/NavObstacle.h"

namespace Tidewell {

void NavObstacle::AddTo(engine::NavFloor& floor) const {
  const engine::SceneObject& object = sceneObject();
  floor.AddObstacle(object.position(), engine::Vec3::Scale(mSize, object.worldScale()));
}

}  // namespace Tidewell
