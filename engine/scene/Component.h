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
//
// The scene runs Tick, LateTick and OnDrawLabels only for components whose class overrides them, so a
// component without them costs nothing per frame. It knows the class of components made by MakeComponent
// (AddComponent<T> and the component registry use it); one made any other way counts as overriding all
// three, and so does one of a final class.

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace engine {

class SceneObject;

template <typename T, typename... Args>
std::unique_ptr<T> MakeComponent(Args&&... args);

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
  template <typename T, typename... Args>
  friend std::unique_ptr<T> MakeComponent(Args&&... args);
  template <typename T>
  struct FrameHookProbe;

  // The per-frame hooks, as bits of frameHooks_.
  static constexpr std::uint8_t kTicks = 1;
  static constexpr std::uint8_t kLateTicks = 2;
  static constexpr std::uint8_t kDrawsLabels = 4;
  static constexpr std::uint8_t kEveryFrameHook = kTicks | kLateTicks | kDrawsLabels;
  template <typename T>
  static constexpr std::uint8_t FrameHooksOf();

  // Brings the callbacks in line with the current state: wakes, enables or disables as needed.
  void Refresh();
  // The scene's per-frame lists hold the components with frame hooks whose state is on.
  void SetEnabledState(bool on);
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
  std::uint8_t frameHooks_ = kEveryFrameHook;
  bool enabled_ = true;
  bool awake_ = false;
  bool enabledState_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
};

// Sees T's hooks with the access of a class derived from it: a hook it cannot name is a private override.
template <typename T>
struct Component::FrameHookProbe : T {
  static constexpr bool ticks = !requires {
    { &FrameHookProbe::Tick } -> std::same_as<void (Component::*)()>;
  };
  static constexpr bool lateTicks = !requires {
    { &FrameHookProbe::LateTick } -> std::same_as<void (Component::*)()>;
  };
  static constexpr bool drawsLabels = !requires {
    { &FrameHookProbe::OnDrawLabels } -> std::same_as<void (Component::*)()>;
  };
};

template <typename T>
constexpr std::uint8_t Component::FrameHooksOf() {
  if constexpr (std::is_final_v<T>) {
    return kEveryFrameHook;
  } else {
    using Probe = FrameHookProbe<T>;
    return static_cast<std::uint8_t>((Probe::ticks ? kTicks : 0) | (Probe::lateTicks ? kLateTicks : 0) |
                                     (Probe::drawsLabels ? kDrawsLabels : 0));
  }
}

// A component of class T, built with the arguments, whose frame hooks the scene knows.
template <typename T, typename... Args>
std::unique_ptr<T> MakeComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  static_cast<Component&>(*component).frameHooks_ = Component::FrameHooksOf<T>();
  return component;
}

}  // namespace engine

// Component::GetComponent is defined there, once SceneObject is complete.
#include "engine/scene/SceneObject.h"
