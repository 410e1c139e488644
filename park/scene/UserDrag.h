#pragma once
// The tap handler of the park. A press is a ray: tip bubbles (layer Tip) are collected even under the
// UI; off the UI the ray then finds a seat (layer Hero) or else a block (layer Equip), and a press on
// nothing closes every block's panel. Each frame the primary pointer's press becomes the main camera's
// ray through it, so a test, the headless game and the window all go through Tap.

#include "engine/physics/Ray.h"
#include "engine/physics/RayHit.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace Tidewell {

class UserDrag : public engine::Component {
 public:
  float mCheckDis = 200.0f;
  engine::RayHit mHit;

  // Template fields: "mCheckDis".
  void BindFields(engine::TemplateFields& fields);

  // One press along ray; overUI: the pointer is over a UI element.
  void Tap(const engine::Ray& ray, bool overUI);

 protected:
  void Tick() override;

 private:
  // The nearest collider on the layers within mCheckDis, into mHit.
  bool Cast(const engine::Ray& ray, int layerMask);
};

inline const engine::ComponentRegistrar<UserDrag> registerUserDrag;

}  // namespace Tidewell
