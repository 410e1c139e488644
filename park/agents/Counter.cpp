/*
 * Keeps the visitor queue of one ticket counter as raw pointers in arrival order and turns an
 * index in it into a world position. Visitors poll PosOfQueue, so a removal moves up those behind
 * without telling them. The queue owns nobody: a visitor has to be removed before it goes back to
 * the pool.
 */
#include "park/agents/Counter.h"

#include <algorithm>

#include "framework/util/Util.h"
#include "park/agents/Customer.h"
#include "park/model/ParkSeams.h"

namespace Tidewell {

void Counter::BindFields(engine::TemplateFields& fields) {
  fields("mCashierPoint", mCashierPoint);
  fields("mCustomerLookAtPoint", mCustomerLookAtPoint);
  fields("mCustomerPoint", mCustomerPoint);
  fields("mOpenDoorAnim", mOpenDoorAnim);
  fields("mSpace", mSpace);
  fields("mMaxQueueNum", mMaxQueueNum);
}

bool Counter::mIsWaitingQuery() const {
  const Customer* head = mCustomer();
  return head && head->mIsWaitingQuery;
}

void Counter::RemoveCustomer(const Customer& customer) {
  // Matches by address; a visitor that is absent changes nothing, so a second removal is harmless.
  const auto found = std::find(mCustomers.begin(), mCustomers.end(), &customer);
  if (found != mCustomers.end()) mCustomers.erase(found);
}

std::pair<int, engine::Vec3> Counter::PosOfQueue(const Customer& customer) const {
  const engine::Vec3 head = mCustomerPoint ? mCustomerPoint->position() : sceneObject().position();
  const auto found = std::find(mCustomers.begin(), mCustomers.end(), &customer);
  if (found == mCustomers.end()) return {0, head};
  const int index = static_cast<int>(found - mCustomers.begin());
  // With the default mSpace, index 2 stands at head + (0, 0, -1.0).
  return {index, head + mSpace * static_cast<float>(index)};
}

}  // namespace Tidewell

namespace Tidewell {

void Counter::PlayOpenDoorAni() {
  engine::Animation* door = mOpenDoorAnim.Get();
  if (!door) return;
  // Any boost above 1 gives exactly double speed: a multiplier of 1.5 plays the door at 2.0.
  Util::SetAnimSpeed(mOpenDoorAnim, ParkSeams::Boosts().GetBoostSpeedMul() > 1.0f ? 2.0f : 1.0f);
  door->Play();
}

}  // namespace Tidewell
