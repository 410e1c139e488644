#include "park/agents/Cashier.h"

#include "engine/core/Log.h"
#include "framework/pool/ObjectPool.h"
#include "park/scene/Factory.h"

namespace Tidewell {
namespace {

constexpr float kBuiltYaw = 180.0f;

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

}  // namespace Tidewell
