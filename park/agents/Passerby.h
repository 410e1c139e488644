#pragma once
// A decorative passer-by of the park template. When the park is built it takes a free idle point and
// stands on it; its strolls arrive with the passers-by.

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateFields.h"

namespace Tidewell {

class Factory;

class Passerby : public engine::Component {
 public:
  // Walking speed, units per second.
  float mMoveSpeed = 2.0f;

  void BindFields(engine::TemplateFields& fields) { fields("mMoveSpeed", mMoveSpeed); }

  // Reserves a random free idle point and stands on it with a random yaw.
  void SetData(Factory& factory);
  void LogicUpdate() {}

  Factory* mFactory() const { return mFactory_; }
  engine::SceneObject* mIdlePoint() const { return mIdlePoint_.Get(); }

 private:
  Factory* mFactory_ = nullptr;
  engine::Ref<engine::SceneObject> mIdlePoint_;
};

inline const engine::ComponentRegistrar<Passerby> registerPasserby;

}  // namespace Tidewell
