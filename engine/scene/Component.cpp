/*
 * Drives a component's life-cycle hooks from its enabled flag, its object's activity in the tree
 * and whether it was destroyed. Refresh compares these with what the hooks were last told, kept in
 * awake_ and enabledState_, and calls only those that close the gap. Hooks run through Guarded,
 * which logs what they throw. A hook may disable or destroy its own component, so Refresh reads
 * the flags again afterwards.
 */
#include "engine/scene/Component.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Routines are tied to this component by address alone, so they must be stopped before another
// object can take that address.
Component::~Component() { RoutineRunner::StopAll(this); }

const std::string& Component::name() const { return owner_->name(); }

std::string Component::ToString() const { return name() + " (" + PrintableTypeName(typeid(*this)) + ")"; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Refresh();
}

bool Component::IsActiveAndEnabled() const { return !destroyed_ && enabled_ && owner_->IsActiveInTree(); }

void Component::Destroy() {
  if (destroyed_) return;
  // Set before the hooks run, so a Destroy or SetEnabled call made inside them returns without
  // starting another round.
  destroyed_ = true;
  RunDisableForDestroy();
  RunDestroy();
  EndLife();
  Scene::Bury(owner_->DetachComponent(*this));
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // The component's own enabled flag is not asked: a disabled component on an active object can
  // start routines, and disabling it does not stop them.
  if (destroyed_ || !owner_->IsActiveInTree()) {
    Log::Error("Routine not started: scene object '" + name() + "' is inactive");
    return {};
  }
  return RoutineRunner::Begin(std::move(routine), this);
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
  if (!awake_ && owner_->IsActiveInTree()) {
    awake_ = true;
    Guarded("OnWake", [this] { OnWake(); });
    if (destroyed_) return;
  }
  // Worked out after OnWake, which may have called SetEnabled(false); OnActivated is then not
  // called.
  const bool shouldBeEnabled = enabled_ && owner_->IsActiveInTree();
  if (shouldBeEnabled && !enabledState_) {
    // The state changes before the hook. If OnActivated disables the component, the nested Refresh
    // sees the state on and calls OnDeactivated, keeping the two paired.
    SetEnabledState(true);
    Guarded("OnActivated", [this] { OnActivated(); });
    if (!destroyed_ && !started_) Scene::QueueStart(*this);
  } else if (!shouldBeEnabled && enabledState_) {
    SetEnabledState(false);
    Guarded("OnDeactivated", [this] { OnDeactivated(); });
  }
  if (!destroyed_ && !owner_->IsActiveInTree()) StopAllRoutines();
}

void Component::SetEnabledState(bool on) {
  enabledState_ = on;
  if (frameHooks_ != 0) Scene::FrameListsChanged();
}

void Component::RunFirstFrame() {
  // A component switched off since it was queued leaves here with started_ still false, so its
  // next activation queues it again.
  startQueued_ = false;
  if (started_ || !IsActiveAndEnabled()) return;
  started_ = true;
  Guarded("OnFirstFrame", [this] { OnFirstFrame(); });
}

void Component::RunTick() {
  // Asked at each call, because another component's hook may have switched this one off earlier in
  // the same frame.
  if (started_ && IsActiveAndEnabled()) Guarded("Tick", [this] { Tick(); });
}

void Component::RunLateTick() {
  if (started_ && IsActiveAndEnabled()) Guarded("LateTick", [this] { LateTick(); });
}

void Component::RunDrawLabels() {
  if (started_ && IsActiveAndEnabled()) Guarded("OnDrawLabels", [this] { OnDrawLabels(); });
}

void Component::RunFocus(bool focused) {
  if (IsActiveAndEnabled()) Guarded("OnFocusChanged", [this, focused] { OnFocusChanged(focused); });
}

void Component::RunPause(bool paused) {
  if (IsActiveAndEnabled()) Guarded("OnPauseChanged", [this, paused] { OnPauseChanged(paused); });
}

void Component::RunQuit() {
  if (IsActiveAndEnabled()) Guarded("OnQuit", [this] { OnQuit(); });
}

void Component::RunDisableForDestroy() {
  if (enabledState_) {
    SetEnabledState(false);
    Guarded("OnDeactivated", [this] { OnDeactivated(); });
  }
  StopAllRoutines();
}

void Component::RunDestroy() {
  // A component that never woke gets no OnFreed, so OnFreed can count on OnWake having been
  // called.
  if (awake_) Guarded("OnFreed", [this] { OnFreed(); });
}

}  // namespace engine
