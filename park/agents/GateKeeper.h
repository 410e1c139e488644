#pragma once
// The park's gate keeper, part of the park template: it sells the tickets at the counters. Its walks and
// sales arrive with its state machine; the view sets it up and ticks it.

#include "engine/math/Vec3.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateFields.h"

namespace Tidewell {

class Factory;

class GateKeeper : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> mUIContainer;

  void BindFields(engine::TemplateFields& fields) { fields("mUIContainer", mUIContainer); }

  // Remembers the view and where it stands now.
  void SetData(Factory& factory) {
    mFactory_ = &factory;
    mBornPos = sceneObject().position();
  }
  void LogicUpdate() {}

  Factory* mFactory() const { return mFactory_; }
  engine::Vec3 mBornPos;

 private:
  Factory* mFactory_ = nullptr;
};

inline const engine::ComponentRegistrar<GateKeeper> registerGateKeeper;

}  // namespace Tidewell
