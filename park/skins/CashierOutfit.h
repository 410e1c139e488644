#pragma once
// The look of an attendant model: child i of the hat, cloth and shoe containers is variant i (0 the look
// without that skin). RefreshBySkin dresses it in the worn items, selected by row Index: hats by Index,
// clothes by Index - 9, shoes by Index - 18. The attendant in the park and the wardrobe's preview both
// carry it; mUIContainer is the model's in-world panel, which a preview hides.

#include <cstddef>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class TemplateFields;
}

namespace Tidewell {

class CashierOutfit : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> mHats;
  engine::Ref<engine::SceneObject> mClothes;
  engine::Ref<engine::SceneObject> mShoesLeft;
  engine::Ref<engine::SceneObject> mShoesRight;
  engine::Ref<engine::SceneObject> mUIContainer;

  void BindFields(engine::TemplateFields& fields);

  // Dresses the model in the current hat, cloth and shoes; bare without the skin manager.
  void RefreshBySkin();
  // Shows one variant and hides the others; a variant the model lacks shows variant 0, with an error.
  void SelectHat(int variant);
  void SelectCloth(int variant);
  // Both shoe containers at once; nothing when either is missing or their variant counts differ.
  void SelectShoes(int variant);
};

}  // namespace Tidewell
