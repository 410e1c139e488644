/*
 * Plays a pooled effect for a limited time: PlayEffect places it and hands the delay to SetData,
 * whose routine waits and then recycles the object through ClearData.
 */
#include "framework/pool/DelayClearModel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"
#include "framework/pool/ObjectPool.h"

namespace {

const engine::ComponentRegistrar<DelayClearModel> registerDelayClearModel;

}  // namespace

void DelayClearModel::PlayEffect(std::string_view effectFile, engine::Vec3 pos, float dealy) {
  engine::SceneObject* effect = ObjectPool::Instance().Get(effectFile, nullptr, false);
  if (!effect) {
    engine::Log::Warning("DelayClearModel PlayEffect: no effect for " + std::string(effectFile));
    return;
  }
  effect->SetPosition(pos);
  // An effect that has been through here before still carries its component, so reuse adds no
  // second one.
  auto* model = effect->GetComponent<DelayClearModel>();
  if (!model) model = &effect->AddComponent<DelayClearModel>();
  model->SetData(dealy);
}

void DelayClearModel::SetData(float delay) {
  mDelay = delay;
  // Without this the older countdown would still run: SetData(2) repeated after 1 s must end at 3
  // s, not at 2 s.
  StopRoutine(delay_);
  delay_ = StartRoutine(DelayRoutine());
}

void DelayClearModel::ClearData() { ObjectPool::Instance().Recycle(&sceneObject(), true); }

void DelayClearModel::BindFields(engine::TemplateFields& fields) { fields("mDelay", mDelay); }

engine::Routine DelayClearModel::DelayRoutine() {
  co_await engine::WaitSeconds{mDelay};
  ClearData();
}
