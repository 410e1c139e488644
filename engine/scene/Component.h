#pragma once
// The base of everything attached to a scene object. The scene calls the life-cycle hooks:
//   OnWake           once, when its object is first active in the tree (at once when added to an active
//                    object);
//   OnActivated      after OnWake, and each time it becomes active and enabled;
//   OnFirstFrame     once, in the first-frame phase of the frame after it first became active and enabled,
//                    before its first Tick;
//   Tick, LateTick   every frame while active and enabled, once started;
//   OnDrawLabels     every frame in the render phase while active and enabled, once started: the place for
//                    immediate-mode labels (engine/render/ImmediateGui.h);
//   OnDeactivated    each time it stops being active and enabled, and before OnFreed;
//   OnFreed          once, when it or its object is destroyed, if it was awake;
//   OnFocusChanged, OnPauseChanged, OnQuit   while active and enabled.
// An exception from a hook is logged as an error and the scene goes on. Nothing is called on a component
// once it is destroyed.

#include <string>
#include <string_view>

#include "engine/core/Delegate.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace engine {

class SceneObject;

class Component : public Trackable {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& sceneObject() const { return *owner_; }
  // The scene object's name.
  const std::string& name() const;
  // "name (TypeName)", the text form used in log lines.
  std::string ToString() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool IsDestroyed() const { return destroyed_; }
  // Runs OnDeactivated and OnFreed now; the memory goes at the end of the frame.
  void Destroy();

  template <typename T>
  T* GetComponent() const;

  // Runs the routine's first step now and its later steps from the frame loop, until it ends, is stopped,
  // or this component's object is deactivated or destroyed. Returns no handle when the routine ended in
  // its first step, or when the object is inactive (an error is logged and the routine does not run).
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

 protected:
  virtual void OnWake() {}
  virtual void OnActivated() {}
  virtual void OnFirstFrame() {}
  virtual void Tick() {}
  virtual void LateTick() {}
  virtual void OnDrawLabels() {}
  virtual void OnDeactivated() {}
  virtual void OnFreed() {}
  virtual void OnFocusChanged(bool /*focused*/) {}
  virtual void OnPauseChanged(bool /*paused*/) {}
  virtual void OnQuit() {}

 private:
  friend class SceneObject;
  friend class Scene;

  // Brings the callbacks in line with the current state: wakes, enables or disables as needed.
  void Refresh();
  void RunFirstFrame();
  void RunTick();
  void RunLateTick();
  void RunDrawLabels();
  void RunFocus(bool focused);
  void RunPause(bool paused);
  void RunQuit();
  // Disable and destroy callbacks of a component that is going with its object.
  void RunDisableForDestroy();
  void RunDestroy();
  void EndComponentLife() { EndLife(); }
  template <typename F>
  void Guarded(std::string_view hook, F&& call);

  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool enabledState_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
};

}  // namespace engine

// Component::GetComponent is defined there, once SceneObject is complete.
#include "engine/scene/SceneObject.h"
