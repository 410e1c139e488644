/*
 * Dresses an attendant model by switching children on and off. RefreshBySkin asks the current
 * SkinLogic for the worn hat, cloth and shoes, Variant turns each row index into a child number,
 * and the Select methods pass that to Show, which leaves one child of the container active. A hat
 * or cloth container that is not set is skipped.
 */
#include "park/skins/CashierOutfit.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"
#include "park/skins/SkinLogic.h"

namespace Tidewell {
namespace {

const engine::ComponentRegistrar<CashierOutfit> registerCashierOutfit;

// Takes a row index to its slot's child number: cloth row 12 is child 12 - 9 = 3, shoes row 19 is
// child 1. Child 0 stays free for the bare look.
constexpr int kClothOffset = 9;
constexpr int kShoesOffset = 18;

void Show(engine::SceneObject& container, int variant) {
  std::size_t shown = 0;
  // The sign is tested before the cast, as a negative variant would turn into a huge unsigned
  // index. An empty container logs the error even for variant 0, and the loop then has nothing to
  // switch.
  if (variant >= 0 && static_cast<std::size_t>(variant) < container.childCount()) {
    shown = static_cast<std::size_t>(variant);
  } else {
    engine::Log::Error(engine::Culture::Format("CashierOutfit {0} has no variant {1} ({2} children)", container.name(),
                                               variant, container.childCount()));
  }
  for (std::size_t i = 0; i < container.childCount(); ++i) container.GetChild(i).SetActive(i == shown);
}

int Variant(const SkinInfo* worn, int offset) { return worn ? worn->mSkinID() - offset : 0; }

}  // namespace

void CashierOutfit::BindFields(engine::TemplateFields& fields) {
  fields("mHats", mHats);
  fields("mClothes", mClothes);
  fields("mShoesLeft", mShoesLeft);
  fields("mShoesRight", mShoesRight);
  fields("mUIContainer", mUIContainer);
}

void CashierOutfit::RefreshBySkin() {
  const SkinLogic* skins = SkinLogic::Current();
  SelectHat(Variant(skins ? skins->mCurHat() : nullptr, 0));
  SelectCloth(Variant(skins ? skins->mCurCloth() : nullptr, kClothOffset));
  SelectShoes(Variant(skins ? skins->mCurShoes() : nullptr, kShoesOffset));
}

void CashierOutfit::SelectHat(int variant) {
  if (engine::SceneObject* hats = mHats.Get()) Show(*hats, variant);
}

void CashierOutfit::SelectCloth(int variant) {
  if (engine::SceneObject* clothes = mClothes.Get()) Show(*clothes, variant);
}

void CashierOutfit::SelectShoes(int variant) {
  engine::SceneObject* left = mShoesLeft.Get();
  engine::SceneObject* right = mShoesRight.Get();
  // Checked before either Show, so that the pair changes together or not at all.
  if (!left || !right || left->childCount() != right->childCount()) return;
  Show(*left, variant);
  Show(*right, variant);
}

}  // namespace Tidewell
