#pragma once
// The enabled components of one kind, in the order they were enabled, for the systems that walk them
// (the world camera, the canvases, the shapes). Entries are handles, so a component freed without being
// disabled (a scene reset drops objects without callbacks) drops out at the next walk.

#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

template <typename T>
class EnabledList {
 public:
  void Add(T& component) { entries_.emplace_back(&component); }
  void Remove(const T& component) {
    std::erase_if(entries_, [&component](const Ref<T>& e) { return !e.IsAlive() || e.Get() == &component; });
  }
  // The live entries; the freed ones are dropped first.
  const std::vector<Ref<T>>& Live() {
    std::erase_if(entries_, [](const Ref<T>& e) { return !e.IsAlive(); });
    return entries_;
  }
  void Clear() { entries_.clear(); }

 private:
  std::vector<Ref<T>> entries_;
};

}  // namespace engine
