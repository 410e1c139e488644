#pragma once
// A ride attendant of the shown park, taken from the pool for one attendant record. It holds the idle
// point it reserved; its work at the seats arrives with the attendant's state machine. Its look: child i
// of the hat, cloth and shoe containers is variant i (0 the look without that skin); RefreshBySkin
// dresses it in the worn items (hats by row Index, clothes by Index - 9, shoes by Index - 18). The
// wardrobe's preview carries it too; mUIContainer is the in-world panel, which a preview hides.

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

  // Dresses the model in the current hat, cloth and shoes; bare without the skin manager.
  void RefreshBySkin();
  // Shows one variant and hides the others; a variant the model lacks shows variant 0, with an error.
  void SelectHat(int variant);
  void SelectCloth(int variant);
  // Both shoe containers at once; nothing when either is missing or their variant counts differ.
  void SelectShoes(int variant);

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
