#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"

namespace engine {

// A collider dropped without its disable callback (a scene reset) still leaves the registry.
Collider::~Collider() { Physics::Unregister(*this); }

int Collider::layer() const { return sceneObject().layer(); }

void Collider::OnActivated() { Physics::Register(*this); }

void Collider::OnDeactivated() { Physics::Unregister(*this); }

void Collider::ShapeChanged() {
  if (registryIndex_ != kNotRegistered) UpdateWorldShape();
}

}  // namespace engine
