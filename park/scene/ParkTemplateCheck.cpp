/*
 * Walks a park template and gathers its problems in one Report, which is passed by reference from
 * check to check. Check needs a Factory on the root; with one, CheckAgents looks at the park-wide
 * points, passers-by and counters, then CheckBlocks goes down through CheckBlock to CheckSeat.
 * Problems therefore come out in the order of the walk, and FirstFatal picks the earliest one that
 * refuses the park. Numbers of points are minimums: spare ones are no problem.
 */
#include "park/scene/ParkTemplateCheck.h"

#include <algorithm>
#include <utility>

#include "engine/core/Culture.h"
#include "engine/core/EnumTable.h"
#include "park/agents/Counter.h"
#include "park/agents/Passerby.h"
#include "park/scene/Factory.h"
#include "park/scene/Producer.h"
#include "park/scene/ProducerBlock.h"

namespace Tidewell {
namespace {

using Point = engine::Ref<engine::SceneObject>;

// The object's path below the template's root, for the report; the root goes by the template's name.
std::string PathOf(const engine::SceneObject& object, const engine::SceneObject& root, const std::string& name) {
  if (&object == &root) return name;
  std::string path = object.name();
  // Climbs to the root and puts each name in front: slot S in container P of block B gives B/P/S.
  // The root's own name is left out, as the report line already starts with the template's name.
  for (const engine::SceneObject* up = object.parent(); up && up != &root; up = up->parent()) {
    path = up->name() + "/" + path;
  }
  return path;
}

// An unset container counts as having no children, so it is reported as a shortage, and only when
// at least one point is needed.
std::size_t ChildCountOf(const Point& point) { return point ? point->childCount() : 0; }

class Report {
 public:
  Report(const engine::SceneObject& root, std::string_view templateName) : root_(root), name_(templateName) {}

  // Problems are fatal by default; only a missing panel and a block of an unlisted type are added
  // as not fatal.
  void Add(const engine::SceneObject& object, std::string_view problem, bool fatal = true) {
    problems_.push_back(
        {"Park template " + name_ + ": " + PathOf(object, root_, name_) + ": " + std::string(problem), fatal});
  }
  // A problem when a point the object needs is not set.
  void Need(const engine::SceneObject& object, const Point& point, std::string_view field) {
    if (!point) Add(object, std::string(field) + " is not set");
  }
  // Moves the list out, so it is called last, when the checks are done.
  std::vector<ParkTemplateProblem> Take() { return std::move(problems_); }

 private:
  // Held by reference, so the root must outlive the report; the name is copied.
  const engine::SceneObject& root_;
  std::string name_;
  std::vector<ParkTemplateProblem> problems_;
};

// A type C seat has no slide: it is checked for mPlayItem and mCarTargetPoint instead of a spline.
bool Slides(ProducerType type) { return type != ProducerType::C; }

// The type comes from the block, since a seat binds no type field of its own. Fields not looked at
// here, such as mCarMidTargetPoint and mOpenDoorAni, may stay unset: Producer then skips the
// middle leg of the car's run or the door animation.
void CheckSeat(Report& report, const Producer& seat, ProducerType type) {
  const engine::SceneObject& object = seat.sceneObject();
  report.Need(object, seat.mCustomerWalkPoint, "mCustomerWalkPoint");
  report.Need(object, seat.mCustomerServePoint, "mCustomerServePoint");
  report.Need(object, seat.mCashierServePoint, "mCashierServePoint");
  report.Need(object, seat.mTipContainer, "mTipContainer");
  if (Slides(type) && !seat.mSlideSpline) report.Add(object, "a sliding seat without a slide spline (mSlideSpline)");
  switch (type) {
    case ProducerType::B:
      report.Need(object, seat.mSwimTargetPoint1, "mSwimTargetPoint1");
      report.Need(object, seat.mWatchTargetPoint, "mWatchTargetPoint");
      report.Need(object, seat.mExitBlockBPoint1, "mExitBlockBPoint1");
      report.Need(object, seat.mExitBlockBPoint2, "mExitBlockBPoint2");
      report.Need(object, seat.mExitBlockBPoint3, "mExitBlockBPoint3");
      break;
    case ProducerType::C:
      report.Need(object, seat.mPlayItem, "mPlayItem");
      report.Need(object, seat.mCarTargetPoint, "mCarTargetPoint");
      report.Need(object, seat.mExitBlockCPoint1, "mExitBlockCPoint1");
      report.Need(object, seat.mExitBlockCPoint2, "mExitBlockCPoint2");
      report.Need(object, seat.mExitBlockCPoint3, "mExitBlockCPoint3");
      break;
    // Every type other than B and C needs the three A exits.
    default:
      report.Need(object, seat.mExitBlockAPoint1, "mExitBlockAPoint1");
      report.Need(object, seat.mExitBlockAPoint2, "mExitBlockAPoint2");
      report.Need(object, seat.mExitBlockAPoint3, "mExitBlockAPoint3");
      break;
  }
}

void CheckBlock(Report& report, const ProducerBlock& block, ParkCapacity capacity) {
  const engine::SceneObject& object = block.sceneObject();
  report.Need(object, block.mLocked, "mLocked");
  report.Need(object, block.mUnlocked, "mUnlocked");
  report.Need(object, block.mReadyWalkUpPoint, "mReadyWalkUpPoint");
  report.Need(object, block.mLandingPoint, "mLandingPoint");
  report.Need(object, block.mExitBlockPoint, "mExitBlockPoint");
  // Without its panels a block still shows and takes visitors; it cannot be unlocked or levelled up by tap.
  if (!block.mNibBlockLockArtView) report.Add(object, "no locked panel (mNibBlockLockArtView)", false);
  if (!block.mNibBlockUnlockArtView) report.Add(object, "no level panel (mNibBlockUnlockArtView)", false);
  if (block.mProducerType == ProducerType::C) {
    report.Need(object, block.mLandingPoint2, "mLandingPoint2");
    report.Need(object, block.mLandingPoint3, "mLandingPoint3");
  }
  // One wait point for each visitor: 5 points for 6 visitors is a problem, 7 are not. The capacity
  // is cast to unsigned for the comparison, so it must not be negative; -1 would turn into a huge
  // number that no count reaches.
  const std::size_t waits = ChildCountOf(block.mCustomerWaitPoints);
  if (waits < static_cast<std::size_t>(capacity.customers)) {
    report.Add(object, engine::Culture::Format("{0} visitor wait points for {1} visitors", waits, capacity.customers));
  }
  const engine::SceneObject* slots = block.mProducersContainer.Get();
  if (!slots) {
    report.Add(object, "mProducersContainer is not set");
    // The slot checks below dereference the container, so they cannot go on without it.
    return;
  }
  // A shortage does not end the check: the slots that do exist are still looked at, as are those
  // beyond kSeatSlots.
  if (slots->childCount() < ProducerBlock::kSeatSlots) {
    report.Add(object,
               engine::Culture::Format("{0} seat slots, {1} needed", slots->childCount(), ProducerBlock::kSeatSlots));
  }
  for (std::size_t i = 0; i < slots->childCount(); ++i) {
    const engine::SceneObject& slot = slots->GetChild(i);
    // Only the first child of a slot counts as its seat. An empty slot and a first child without
    // Producer both give null and the same problem.
    const Producer* seat = slot.childCount() > 0 ? slot.GetChild(0).GetComponent<Producer>() : nullptr;
    if (!seat) {
      report.Add(slot, "the slot's first child is no seat (Producer)");
      continue;
    }
    CheckSeat(report, *seat, block.mProducerType);
  }
}

// Matches the blocks found with the park's list, first by block and then by list. With blocks A,
// A, B and the list A, C, the second A is a fatal duplicate, B is reported as hidden and not
// fatal, and C is fatal because no block has it.
void CheckBlocks(Report& report, const engine::SceneObject& root, const std::vector<ProducerType>& listedTypes,
                 ParkCapacity capacity) {
  std::vector<ProducerType> seen;
  for (const ProducerBlock* block : root.FindComponentsBelow<ProducerBlock>(true)) {
    const ProducerType type = block->mProducerType;
    const std::string typeName(engine::EnumName(type));
    // The first block of a type is the one checked in full; a later one is only reported, and its
    // points and seats are not looked at.
    if (std::find(seen.begin(), seen.end(), type) != seen.end()) {
      report.Add(block->sceneObject(), "a second block of type " + typeName);
      continue;
    }
    // Recorded before the list is consulted, so a second block of an unlisted type is reported as
    // a duplicate, which is fatal, and not as another hidden block.
    seen.push_back(type);
    if (std::find(listedTypes.begin(), listedTypes.end(), type) == listedTypes.end()) {
      report.Add(block->sceneObject(),
                 "a block of type " + typeName + ", which the park does not list; it stays hidden", false);
      continue;
    }
    CheckBlock(report, *block, capacity);
  }
  // The opposite direction: a listed type that no block had. There is no object to name, so the
  // problem goes to the root.
  for (const ProducerType type : listedTypes) {
    if (std::find(seen.begin(), seen.end(), type) == seen.end()) {
      report.Add(root, "no block of type " + std::string(engine::EnumName(type)));
    }
  }
}

void CheckAgents(Report& report, const Factory& factory, ParkCapacity capacity) {
  const engine::SceneObject& root = factory.sceneObject();
  report.Need(root, factory.mCustomerBornPoint, "mCustomerBornPoint");
  report.Need(root, factory.mCustomerLeavePoint, "mCustomerLeavePoint");
  report.Need(root, factory.mCashierBornPoint, "mCashierBornPoint");
  report.Need(root, factory.mGatePoint, "mGatePoint");
  if (!factory.mGateKeeper) report.Add(root, "no gate keeper (mGateKeeper): no ticket would ever be sold");

  // As with the visitors' wait points, each attendant needs an idle point and the capacity must
  // not be negative.
  const std::size_t idle = ChildCountOf(factory.mCashierWaitPoint);
  if (idle < static_cast<std::size_t>(capacity.cashiers)) {
    // The problem names the container when there is one, else the root.
    report.Add(factory.mCashierWaitPoint ? *factory.mCashierWaitPoint : root,
               engine::Culture::Format("{0} attendant idle points for {1} attendants", idle, capacity.cashiers));
  }
  // The number of passers-by is taken from the template itself, not from the capacity. A park with
  // neither container passes, since 0 points are enough for 0 passers-by.
  const std::size_t passersby = ChildCountOf(factory.mPasserbyContainer);
  const std::size_t passerbyIdle = ChildCountOf(factory.mPasserbyIdlePoints);
  if (passerbyIdle < passersby) {
    report.Add(factory.mPasserbyIdlePoints ? *factory.mPasserbyIdlePoints : root,
               engine::Culture::Format("{0} passer-by idle points for {1} passers-by", passerbyIdle, passersby));
  }
  // With the container unset passersby is 0, so the loop body never dereferences a null container.
  for (std::size_t i = 0; i < passersby; ++i) {
    const engine::SceneObject& child = factory.mPasserbyContainer->GetChild(i);
    if (!child.GetComponent<Passerby>()) report.Add(child, "a passer-by without Passerby");
  }

  std::size_t counters = 0;
  for (const Counter* counter : root.FindComponentsBelow<Counter>(true)) {
    const engine::SceneObject& object = counter->sceneObject();
    // An inactive counter adds nothing to the count, yet its points and queue are still checked
    // below.
    counters += object.IsActiveSelf() ? 1 : 0;
    report.Need(object, counter->mCashierPoint, "mCashierPoint");
    report.Need(object, counter->mCustomerPoint, "mCustomerPoint");
    report.Need(object, counter->mCustomerLookAtPoint, "mCustomerLookAtPoint");
    if (counter->mMaxQueueNum < 1) report.Add(object, "a queue of no places (mMaxQueueNum)");
  }
  // A template whose counters are all inactive fails here too, even if each of them is complete.
  if (counters == 0) report.Add(root, "no active ticket counter (Counter)");
}

}  // namespace

std::vector<ParkTemplateProblem> ParkTemplateCheck::Check(const engine::SceneObject& root,
                                                          std::string_view templateName,
                                                          const std::vector<ProducerType>& listedTypes,
                                                          ParkCapacity capacity) {
  Report report(root, templateName);
  const Factory* factory = root.GetComponent<Factory>();
  // The agent checks read the Factory's fields, so without one this single problem is the whole
  // result.
  if (!factory) {
    report.Add(root, "no Factory on the root");
    return report.Take();
  }
  CheckAgents(report, *factory, capacity);
  CheckBlocks(report, root, listedTypes, capacity);
  return report.Take();
}

// Problems that are not fatal are passed over, so an empty result can go with a list that is not
// empty.
std::string ParkTemplateCheck::FirstFatal(const std::vector<ParkTemplateProblem>& problems) {
  for (const ParkTemplateProblem& problem : problems) {
    if (problem.fatal) return problem.line;
  }
  return {};
}

}  // namespace Tidewell
