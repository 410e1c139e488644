#include "park/agents/Cashier.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "framework/pool/ObjectPool.h"
#include "park/scene/Factory.h"
#include "park/skins/SkinLogic.h"

namespace Tidewell {
namespace {

constexpr float kBuiltYaw = 180.0f;
constexpr int kClothOffset = 9;
constexpr int kShoesOffset = 18;

void Show(engine::SceneObject& container, int variant) {
  std::size_t shown = 0;
  if (variant >= 0 && static_cast<std::size_t>(variant) < container.childCount()) {
    shown = static_cast<std::size_t>(variant);
  } else {
    engine::Log::Error(engine::Culture::Format("Cashier {0} has no variant {1} ({2} children)", container.name(),
                                               variant, container.childCount()));
  }
  for (std::size_t i = 0; i < container.childCount(); ++i) container.GetChild(i).SetActive(i == shown);
}

int Variant(const SkinInfo* worn, int offset) { return worn ? worn->mSkinID() - offset : 0; }

}  // namespace

void Cashier::BindFields(engine::TemplateFields& fields) {
  fields("mHats", mHats);
  fields("mClothes", mClothes);
  fields("mShoesLeft", mShoesLeft);
  fields("mShoesRight", mShoesRight);
  fields("mUIContainer", mUIContainer);
}

void Cashier::SetData(Factory& factory, RobotInfo& robotInfo, bool isNew) {
  mFactory_ = &factory;
  mRobotInfo_ = &robotInfo;
  mIdlePoint_ = factory.GetCashierIdlePos();
  engine::SceneObject* idle = mIdlePoint_.Get();
  if (!idle) {
    engine::Log::Error("Cashier " + sceneObject().name() + " found no free idle point; it stays at the born point");
    return;
  }
  if (isNew) return;
  sceneObject().SetPosition(idle->position());
  sceneObject().SetLocalEulerAngles({0.0f, kBuiltYaw, 0.0f});
}

void Cashier::ClearData() {
  mFactory_ = nullptr;
  mRobotInfo_ = nullptr;
  mIdlePoint_.Reset();
  ObjectPool::Instance().Recycle(&sceneObject(), true);
}

void Cashier::RefreshBySkin() {
  const SkinLogic* skins = SkinLogic::Current();
  SelectHat(Variant(skins ? skins->mCurHat() : nullptr, 0));
  SelectCloth(Variant(skins ? skins->mCurCloth() : nullptr, kClothOffset));
  SelectShoes(Variant(skins ? skins->mCurShoes() : nullptr, kShoesOffset));
}

void Cashier::SelectHat(int variant) {
  if (engine::SceneObject* hats = mHats.Get()) Show(*hats, variant);
}

void Cashier::SelectCloth(int variant) {
  if (engine::SceneObject* clothes = mClothes.Get()) Show(*clothes, variant);
}

void Cashier::SelectShoes(int variant) {
  engine::SceneObject* left = mShoesLeft.Get();
  engine::SceneObject* right = mShoesRight.Get();
  if (!left || !right || left->childCount() != right->childCount()) return;
  Show(*left, variant);
  Show(*right, variant);
}

}  // namespace Tidewell
