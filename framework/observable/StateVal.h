#pragma once
// A value computed by a bound expression on first read and recomputed at once whenever a Subject or a
// change event it observes fires (a preference key's OnChange0, say); each computation notifies its own
// observers, depth first, so values built on values stay current.
//
// Reads from inside its own first notification see the value just computed instead of starting the
// first computation again. Dispose unwires it from every source, whether or not the source still
// exists, and for good: a disposed value observes nothing again. A value destroyed without Dispose is
// skipped by its sources from then on.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Culture.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "framework/observable/Observer.h"
#include "framework/observable/Subject.h"

namespace Pebblekit {

template <typename T>
class StateVal : public Subject, public Observer {
 public:
  using Expr = std::function<T()>;

  StateVal() = default;
  // With forceCompute every read recomputes (without notifying).
  explicit StateVal(bool forceCompute) : mForceCompute(forceCompute) {}
  StateVal(const StateVal&) = delete;
  StateVal& operator=(const StateVal&) = delete;

  StateVal& BindExpr(Expr expr) {
    mComputer = std::move(expr);
    return *this;
  }
  // Runs once, right after the first computation that a read starts.
  StateVal& BindInted(std::function<void()> action) {
    OnInited = std::move(action);
    return *this;
  }
  StateVal& Observe(Subject& subject) {
    subject.Register(*this);
    ++mObserveredSubjects;
    return *this;
  }
  StateVal& Observe(engine::Event<>& changeEvent) {
    changeEvent.Add({static_cast<Observer*>(this), &Observer::ReCompute});
    ++mObserveredEvents;
    return *this;
  }

  T Val() {
    if (!inited && !initing_) Init();
    if (mForceCompute) _val = ComputeVal();
    return _val;
  }
  // Sets the value and notifies the observers, even when it is unchanged.
  void SetVal(T value) {
    _val = std::move(value);
    Notify();
  }

  void ReCompute() override { SetVal(ComputeVal()); }

  void Init() {
    initing_ = true;
    ReCompute();
    initing_ = false;
    inited = true;
    if (OnInited) OnInited();
  }

  bool IsInited() const { return inited; }

  virtual void Dispose() {
    engine::Log::Info(engine::Culture::Format("Dispose StateVal mObserveredSubjects:{0},mObserveredEvents:{1}",
                                              static_cast<std::int64_t>(mObserveredSubjects),
                                              static_cast<std::int64_t>(mObserveredEvents)));
    // Every registration is bound to this value's life, so ending it silences them all without
    // touching the sources, some of which may be gone.
    EndLife();
    mObserveredSubjects = 0;
    mObserveredEvents = 0;
  }

 protected:
  // The expression's result; the zero value when none is bound.
  virtual T ComputeVal() { return mComputer ? mComputer() : T{}; }

 private:
  T _val{};
  Expr mComputer;
  std::function<void()> OnInited;
  bool inited = false;
  bool initing_ = false;
  bool mForceCompute = false;
  std::size_t mObserveredEvents = 0;
  std::size_t mObserveredSubjects = 0;
};

}  // namespace Pebblekit
