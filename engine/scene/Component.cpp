#include "engine/scene/Component.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Component::~Component() { RoutineRunner::StopAll(this); }

const std::string& Component::name() const { return owner_->name(); }

std::string Component::ToString() const { return name() + " (" + PrintableTypeName(typeid(*this)) + ")"; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Refresh();
}

bool Component::IsActiveAndEnabled() const { return !destroyed_ && enabled_ && owner_->activeInHierarchy(); }

void Component::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  RunDisableForDestroy();
  RunDestroy();
  EndLife();
  Scene::Bury(owner_->DetachComponent(*this));
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (destroyed_ || !owner_->activeInHierarchy()) {
    Log::Error("Routine not started: scene object '" + name() + "' is inactive");
    return {};
  }
  return RoutineRunner::Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& handle) { RoutineRunner::Stop(handle); }

void Component::StopAllRoutines() { RoutineRunner::StopAll(this); }

template <typename F>
void Component::Guarded(std::string_view hook, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error(ToString() + " " + std::string(hook) + " failed: " + e.what());
  } catch (...) {
    Log::Error(ToString() + " " + std::string(hook) + " failed");
  }
}

void Component::Refresh() {
  if (destroyed_) return;
  if (!awake_ && owner_->activeInHierarchy()) {
    awake_ = true;
    Guarded("Awake", [this] { Awake(); });
    if (destroyed_) return;
  }
  const bool shouldBeEnabled = enabled_ && owner_->activeInHierarchy();
  if (shouldBeEnabled && !enabledState_) {
    enabledState_ = true;
    Guarded("OnEnable", [this] { OnEnable(); });
    if (!destroyed_ && !started_) Scene::QueueStart(*this);
  } else if (!shouldBeEnabled && enabledState_) {
    enabledState_ = false;
    Guarded("OnDisable", [this] { OnDisable(); });
  }
  if (!destroyed_ && !owner_->activeInHierarchy()) StopAllRoutines();
}

void Component::RunStart() {
  startQueued_ = false;
  if (started_ || !IsActiveAndEnabled()) return;
  started_ = true;
  Guarded("Start", [this] { Start(); });
}

void Component::RunUpdate() {
  if (started_ && IsActiveAndEnabled()) Guarded("Update", [this] { Update(); });
}

void Component::RunLateUpdate() {
  if (started_ && IsActiveAndEnabled()) Guarded("LateUpdate", [this] { LateUpdate(); });
}

void Component::RunGUI() {
  if (started_ && IsActiveAndEnabled()) Guarded("OnGUI", [this] { OnGUI(); });
}

void Component::RunFocus(bool focused) {
  if (IsActiveAndEnabled()) Guarded("OnApplicationFocus", [this, focused] { OnApplicationFocus(focused); });
}

void Component::RunPause(bool paused) {
  if (IsActiveAndEnabled()) Guarded("OnApplicationPause", [this, paused] { OnApplicationPause(paused); });
}

void Component::RunQuit() {
  if (IsActiveAndEnabled()) Guarded("OnApplicationQuit", [this] { OnApplicationQuit(); });
}

void Component::RunDisableForDestroy() {
  if (enabledState_) {
    enabledState_ = false;
    Guarded("OnDisable", [this] { OnDisable(); });
  }
  StopAllRoutines();
}

void Component::RunDestroy() {
  if (awake_) Guarded("OnDestroy", [this] { OnDestroy(); });
}

}  // namespace engine
