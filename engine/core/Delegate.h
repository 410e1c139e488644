#pragma once
// Callables with identity (target object plus member function) and the multicast events built on them.
//
// A delegate bound to a `Trackable` target or owner goes quiet once that object is destroyed, so an event
// never calls a listener whose owner is gone, whatever the order of destruction. Every callback the
// platform keeps for later (tween completions, frame handlers, posted calls, countdowns, log sinks) is a
// delegate: one bound to an owner never outlives it.

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

// Base of objects whose member functions or lambdas are bound into delegates.
class Trackable {
 public:
  Trackable() : token_(std::make_shared<char>(0)) {}
  // A copy is a new listener with a life of its own.
  Trackable(const Trackable&) : Trackable() {}
  Trackable& operator=(const Trackable&) { return *this; }
  ~Trackable() = default;

  std::weak_ptr<const void> LifeToken() const { return token_; }

 protected:
  // Ends the object's life for its listeners and handles before its memory goes (deferred destruction,
  // disposal); delegates bound to it from then on are born quiet.
  void EndLife() { token_.reset(); }

 private:
  std::shared_ptr<char> token_;
};

// What makes two delegates the same listener.
struct DelegateIdentity {
  const void* target = nullptr;
  const std::type_info* type = nullptr;
  std::array<unsigned char, 16> method{};
  std::uint64_t serial = 0;

  friend bool operator==(const DelegateIdentity& a, const DelegateIdentity& b) {
    const bool sameType = a.type == b.type || (a.type && b.type && *a.type == *b.type);
    return a.target == b.target && sameType && a.method == b.method && a.serial == b.serial;
  }
};

namespace detail {

inline std::uint64_t NextDelegateSerial() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

template <typename M>
std::array<unsigned char, 16> MethodBytes(M method) {
  static_assert(sizeof(M) <= 16, "member function pointer larger than expected");
  std::array<unsigned char, 16> bytes{};
  std::memcpy(bytes.data(), &method, sizeof(M));
  return bytes;
}

}  // namespace detail

template <typename Signature>
class Delegate;

template <typename R, typename... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;

  // A member function is called through its identity, which holds the target and the method, so binding
  // one never allocates.
  template <typename T>
  Delegate(T* target, R (T::*method)(Args...)) : call_(&CallMember<T, R (T::*)(Args...)>) {
    id_.target = target;
    id_.type = &typeid(T);
    id_.method = detail::MethodBytes(method);
    Track(target);
  }

  template <typename T>
  Delegate(const T* target, R (T::*method)(Args...) const) : call_(&CallMember<const T, R (T::*)(Args...) const>) {
    id_.target = target;
    id_.type = &typeid(T);
    id_.method = detail::MethodBytes(method);
    Track(target);
  }

  // A free or static function: its address is its identity.
  Delegate(R (*function)(Args...)) : fn_(function) {  // NOLINT: implicit on purpose
    id_.method = detail::MethodBytes(function);
  }

  // Any other callable, capturing or not: an identity of its own, shared by copies of this delegate.
  template <typename F>
    requires(std::is_invocable_r_v<R, F&, Args...> && !std::is_same_v<std::decay_t<F>, Delegate> &&
             !std::is_same_v<std::decay_t<F>, R (*)(Args...)>)
  Delegate(F&& callable)  // NOLINT: implicit on purpose
      : fn_(std::forward<F>(callable)) {
    id_.serial = detail::NextDelegateSerial();
  }

  // A callable that lives as long as its owner.
  template <typename F>
  Delegate(const Trackable& owner, F&& callable) : fn_(std::forward<F>(callable)) {
    id_.target = &owner;
    id_.serial = detail::NextDelegateSerial();
    life_ = owner.LifeToken();
    tracked_ = true;
  }

  explicit operator bool() const { return (call_ || fn_) && IsAlive(); }
  bool IsAlive() const { return !tracked_ || !life_.expired(); }
  const DelegateIdentity& Identity() const { return id_; }

  // Calls the target; a delegate whose target is gone, or an empty one, does nothing.
  R operator()(Args... args) const {
    if ((!call_ && !fn_) || !IsAlive()) {
      if constexpr (std::is_void_v<R>) {
        return;
      } else {
        return R{};
      }
    }
    if (call_) return call_(id_, std::forward<Args>(args)...);
    return fn_(std::forward<Args>(args)...);
  }

  friend bool operator==(const Delegate& a, const Delegate& b) { return a.id_ == b.id_; }

 private:
  template <typename T>
  void Track(const T* target) {
    if constexpr (std::is_base_of_v<Trackable, T>) {
      life_ = static_cast<const Trackable*>(target)->LifeToken();
      tracked_ = true;
    }
  }

  template <typename T, typename M>
  static R CallMember(const DelegateIdentity& id, Args... args) {
    M method;
    std::memcpy(&method, id.method.data(), sizeof(M));
    T* target = static_cast<T*>(const_cast<void*>(id.target));
    return (target->*method)(std::forward<Args>(args)...);
  }

  R (*call_)(const DelegateIdentity&, Args...) = nullptr;
  std::function<R(Args...)> fn_;
  DelegateIdentity id_;
  std::weak_ptr<const void> life_;
  bool tracked_ = false;
};

// A multicast event: listeners run in the order added, duplicates allowed, over a snapshot taken when
// the event is raised (a listener added or removed while it runs takes effect from the next raise).
template <typename... Args>
class Event {
 public:
  using Handler = Delegate<void(Args...)>;

  void Add(Handler handler) {
    auto next = CopyLive();
    next->push_back(std::move(handler));
    list_ = std::move(next);
  }

  // Removes the last listener equal to the handler; returns whether one was found.
  bool Remove(const Handler& handler) {
    if (!list_) return false;
    for (std::size_t i = list_->size(); i-- > 0;) {
      if ((*list_)[i] == handler) return RemoveAt(i);
    }
    return false;
  }

  // Removes the first listener equal to the handler; returns whether one was found.
  bool RemoveFirst(const Handler& handler) {
    if (!list_) return false;
    for (std::size_t i = 0; i < list_->size(); ++i) {
      if ((*list_)[i] == handler) return RemoveAt(i);
    }
    return false;
  }

  bool Contains(const Handler& handler) const {
    if (!list_) return false;
    for (const Handler& h : *list_) {
      if (h == handler && h.IsAlive()) return true;
    }
    return false;
  }

  void Clear() { list_.reset(); }

  std::size_t Count() const {
    std::size_t n = 0;
    if (list_) {
      for (const Handler& h : *list_) n += h.IsAlive() ? 1 : 0;
    }
    return n;
  }
  bool Empty() const { return Count() == 0; }

  void Invoke(Args... args) const {
    const std::shared_ptr<const std::vector<Handler>> snapshot = list_;
    if (!snapshot) return;
    for (const Handler& h : *snapshot) h(args...);
  }

  Event& operator+=(Handler handler) {
    Add(std::move(handler));
    return *this;
  }
  Event& operator-=(const Handler& handler) {
    Remove(handler);
    return *this;
  }

 private:
  bool RemoveAt(std::size_t i) {
    auto next = std::make_shared<std::vector<Handler>>(*list_);
    next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
    list_ = std::move(next);
    return true;
  }

  std::shared_ptr<std::vector<Handler>> CopyLive() const {
    auto next = std::make_shared<std::vector<Handler>>();
    if (list_) {
      next->reserve(list_->size() + 1);
      for (const Handler& h : *list_) {
        if (h.IsAlive()) next->push_back(h);
      }
    }
    return next;
  }

  std::shared_ptr<const std::vector<Handler>> list_;
};

// An event that ignores a second registration of the same listener.
template <typename... Args>
class UniqueEvent {
 public:
  using Handler = typename Event<Args...>::Handler;

  // Returns false when the listener was already registered.
  bool Add(Handler handler) {
    if (event_.Contains(handler)) return false;
    event_.Add(std::move(handler));
    return true;
  }
  bool Remove(const Handler& handler) { return event_.Remove(handler); }
  bool Contains(const Handler& handler) const { return event_.Contains(handler); }
  void Clear() { event_.Clear(); }
  std::size_t Count() const { return event_.Count(); }
  bool Empty() const { return event_.Empty(); }
  void Invoke(Args... args) const { event_.Invoke(args...); }

 private:
  Event<Args...> event_;
};

}  // namespace engine
