#pragma once
// Calls ReCompute on every registered observer, synchronously, in registration order; the same observer
// may be registered more than once and is then called once per registration.
//
// Registering or unregistering while a Notify runs is safe and takes effect from the next Notify.

#include <cstddef>

#include "engine/core/Delegate.h"
#include "framework/observable/Observer.h"

namespace Pebblekit {

class Subject {
 public:
  virtual ~Subject() = default;

  void Register(Observer& observer) { mObservers.Add(Handler(observer)); }
  // Removes the observer's first registration, if it has any.
  void UnRegister(Observer& observer) { mObservers.RemoveFirst(Handler(observer)); }
  void Notify() const { mObservers.Invoke(); }
  std::size_t ObserverCount() const { return mObservers.Count(); }

 private:
  static engine::Delegate<void()> Handler(Observer& observer) { return {&observer, &Observer::ReCompute}; }

  engine::Event<> mObservers;
};

}  // namespace Pebblekit
