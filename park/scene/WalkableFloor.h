#pragma once
// A walkable rectangle of a park's floor: mSize across x and z around the object, in its local space.
// The park's navigation mesh is built from every walkable rectangle of its template.

#include "engine/math/Vec2.h"
#include "engine/nav/NavFloor.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace Tidewell {

class WalkableFloor : public engine::Component {
 public:
  engine::Vec2 mSize{1.0f, 1.0f};

  void BindFields(engine::TemplateFields& fields) { fields("mSize", mSize); }

  // Adds the rectangle, in world space, to the floor.
  void AddTo(engine::NavFloor& floor) const;
  // The floor of every walkable rectangle under root with every obstacle (NavObstacle) left out, inactive
  // ones included.
  static engine::NavFloor FloorOf(const engine::SceneObject& root);
};

inline const engine::ComponentRegistrar<WalkableFloor> registerWalkableFloor;

}  // namespace Tidewell
