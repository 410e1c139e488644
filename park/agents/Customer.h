#pragma once
// A visitor of the shown park, spawned from the pool for one visitor record. Its walk, queue and ride
// arrive with the visitor's state machine; for now it stands where it was spawned.

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateFields.h"

namespace Tidewell {

class Factory;
class RobotInfo;

class Customer : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> mUIContainer;

  void BindFields(engine::TemplateFields& fields);

  void SetData(Factory& factory, RobotInfo& robotInfo);
  // Tells the park view, clears the waiting flags and goes back to the pool.
  void ClearData();
  void LogicUpdate() {}

  Factory* mFactory() const { return mFactory_; }
  RobotInfo* mRobotInfo() const { return mRobotInfo_; }

  // At the head of its queue and waiting for the ticket.
  bool mIsWaitingQuery = false;
  // Assigned a seat and waiting for an attendant, until the ride starts.
  bool mIsWaitingServe = false;

 private:
  Factory* mFactory_ = nullptr;
  RobotInfo* mRobotInfo_ = nullptr;
};

inline const engine::ComponentRegistrar<Customer> registerCustomer;

}  // namespace Tidewell
