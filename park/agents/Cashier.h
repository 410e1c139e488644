#pragma once
// A ride attendant of the shown park, taken from the pool for one attendant record. It holds the idle
// point it reserved; its work at the seats arrives with the attendant's state machine.

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateFields.h"

namespace Tidewell {

class Factory;
class RobotInfo;

class Cashier : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> mHats;
  engine::Ref<engine::SceneObject> mClothes;
  engine::Ref<engine::SceneObject> mShoesLeft;
  engine::Ref<engine::SceneObject> mShoesRight;
  engine::Ref<engine::SceneObject> mUIContainer;

  void BindFields(engine::TemplateFields& fields);

  // Reserves an idle point; one built with the park (isNew false) stands on it facing yaw 180, a new
  // hire stays at the born point it was taken to.
  void SetData(Factory& factory, RobotInfo& robotInfo, bool isNew);
  // Forgets view and record and goes back to the pool.
  void ClearData();
  void LogicUpdate() {}

  Factory* mFactory() const { return mFactory_; }
  RobotInfo* mRobotInfo() const { return mRobotInfo_; }
  engine::SceneObject* mIdlePoint() const { return mIdlePoint_.Get(); }

 private:
  Factory* mFactory_ = nullptr;
  RobotInfo* mRobotInfo_ = nullptr;
  engine::Ref<engine::SceneObject> mIdlePoint_;
};

inline const engine::ComponentRegistrar<Cashier> registerCashier;

}  // namespace Tidewell
