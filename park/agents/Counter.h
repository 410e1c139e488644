#pragma once
// A ticket counter of the park template and its queue of visitors, head first: place i of the queue
// lies at mCustomerPoint + i x mSpace.

#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/math/Vec3.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateFields.h"

namespace Tidewell {

class Customer;

class Counter : public engine::Component {
 public:
  static constexpr int kDefaultMaxQueueNum = 4;

  engine::Ref<engine::SceneObject> mCashierPoint;
  engine::Ref<engine::SceneObject> mCustomerLookAtPoint;
  engine::Ref<engine::SceneObject> mCustomerPoint;
  engine::Ref<engine::Animation> mOpenDoorAnim;
  engine::Vec3 mSpace{0.0f, 0.0f, -0.5f};
  int mMaxQueueNum = kDefaultMaxQueueNum;

  void BindFields(engine::TemplateFields& fields);

  int mCurQueueNum() const { return static_cast<int>(mCustomers.size()); }
  bool mIsQueueFull() const { return mCurQueueNum() >= mMaxQueueNum; }
  // The head visitor waits for its ticket.
  bool mIsWaitingQuery() const;
  Customer* mCustomer() const { return mCustomers.empty() ? nullptr : mCustomers.front(); }

  void AppendCustomer(Customer& customer) { mCustomers.push_back(&customer); }
  // The visitors behind it move up one place.
  void RemoveCustomer(const Customer& customer);
  // The visitor's place and its position; a visitor not in the queue gets place 0.
  std::pair<int, engine::Vec3> PosOfQueue(const Customer& customer) const;
  // The door, twice as fast while the speed boost runs.
  void PlayOpenDoorAni();
  // Empties the queue (a rebuilt park starts without visitors).
  void ClearQueue() { mCustomers.clear(); }

 private:
  std::vector<Customer*> mCustomers;
};

inline const engine::ComponentRegistrar<Counter> registerCounter;

}  // namespace Tidewell
