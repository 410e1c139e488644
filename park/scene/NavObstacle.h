#pragma once
// A box that agents walk around: mSize about the object, scaled with it (turns are ignored). The park's
// navigation mesh leaves every obstacle of its template out of the floor.

#include "engine/math/Vec3.h"
#include "engine/nav/NavFloor.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace Tidewell {

class NavObstacle : public engine::Component {
 public:
  engine::Vec3 mSize = engine::Vec3::One();

  void BindFields(engine::TemplateFields& fields) { fields("mSize", mSize); }

  void AddTo(engine::NavFloor& floor) const;
};

inline const engine::ComponentRegistrar<NavObstacle> registerNavObstacle;

}  // namespace Tidewell
