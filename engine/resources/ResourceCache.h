#pragma once
// Values kept by resource path (compared as Resources::Key), forgotten when the assets root is set again.

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/resources/Resources.h"

namespace engine {

template <typename V>
class ResourceCache {
 public:
  // The value kept for the path, or null when there is none yet.
  const V* Find(std::string_view path) {
    DropIfStale();
    const auto found = values_.find(Resources::Key(path));
    return found == values_.end() ? nullptr : &found->second;
  }
  const V& Put(std::string_view path, V value) {
    DropIfStale();
    return values_.insert_or_assign(Resources::Key(path), std::move(value)).first->second;
  }
  void Clear() { values_.clear(); }

 private:
  void DropIfStale() {
    if (generation_ == Resources::Generation()) return;
    values_.clear();
    generation_ = Resources::Generation();
  }

  unsigned generation_ = 0;
  std::unordered_map<std::string, V> values_;
};

}  // namespace engine
