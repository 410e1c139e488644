#pragma once
// A dictionary that keeps insertion order; replacing a key's value keeps its place.

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <typename K, typename V, typename Hash = std::hash<K>>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  // A copy has the entries, not the kept nodes.
  OrderedMap(const OrderedMap& other) : items_(other.items_), index_(other.index_) {}
  OrderedMap& operator=(const OrderedMap& other) {
    if (this != &other) {
      items_ = other.items_;
      index_ = other.index_;
    }
    return *this;
  }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap&&) noexcept = default;

  // Sets the value; a new key goes to the end, an existing one keeps its place.
  V& Set(const K& key, V value) {
    if (auto it = index_.find(key); it != index_.end()) {
      items_[it->second].second = std::move(value);
      return items_[it->second].second;
    }
    if (spareNodes_.empty()) {
      index_.emplace(key, items_.size());
      // Room to keep every node, so that a removal never allocates.
      spareNodes_.reserve(index_.size());
    } else {
      auto node = std::move(spareNodes_.back());
      spareNodes_.pop_back();
      node.key() = key;
      node.mapped() = items_.size();
      index_.insert(std::move(node));
    }
    items_.emplace_back(key, std::move(value));
    return items_.back().second;
  }

  // Adds only when the key is new; returns whether it was added.
  bool TryAdd(const K& key, V value) {
    if (Contains(key)) return false;
    Set(key, std::move(value));
    return true;
  }

  V& operator[](const K& key) {
    if (auto it = index_.find(key); it != index_.end()) return items_[it->second].second;
    return Set(key, V{});
  }

  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &items_[it->second].second;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &items_[it->second].second;
  }

  bool Contains(const K& key) const { return index_.count(key) != 0; }

  bool Remove(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    const std::size_t pos = it->second;
    spareNodes_.push_back(index_.extract(it));
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(pos));
    for (auto& entry : index_) {
      if (entry.second > pos) --entry.second;
    }
    return true;
  }

  void Clear() {
    items_.clear();
    index_.clear();
  }

  std::size_t Size() const { return items_.size(); }
  bool Empty() const { return items_.empty(); }
  const value_type& At(std::size_t position) const { return items_[position]; }

  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

 private:
  std::vector<value_type> items_;
  std::unordered_map<K, std::size_t, Hash> index_;
  // The index nodes of removed keys, reused for new ones, so that a map that keeps its size allocates nothing.
  std::vector<typename std::unordered_map<K, std::size_t, Hash>::node_type> spareNodes_;
};

}  // namespace engine
