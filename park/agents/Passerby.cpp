#include "park/agents/Passerby.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "park/scene/Factory.h"

namespace Tidewell {

void Passerby::SetData(Factory& factory) {
  mFactory_ = &factory;
  mIdlePoint_ = factory.GetPasserbyIdlePos();
  engine::SceneObject* idle = mIdlePoint_.Get();
  if (!idle) {
    engine::Log::Error("Passerby " + sceneObject().name() + " found no free idle point");
    return;
  }
  sceneObject().SetPosition(idle->position());
  sceneObject().SetLocalEulerAngles({0.0f, engine::Random::Range(0.0f, 360.0f), 0.0f});
}

}  // namespace Tidewell
