#pragma once
// A min-heap stored in an array: for every position p > 0 the item at (p - 1) / 2 compares less than or
// equal to the item at p. Pop sinks the last item to a leaf along the smaller children (the right one on
// ties) and then lets it rise, which fixes the order in which equal items come out.

#include <cstddef>
#include <utility>
#include <vector>

namespace Pebblekit {

// Negative, zero or positive, like CompareTo; items with a CompareTo member use it.
template <typename T>
struct HeapOrder {
  int operator()(const T& a, const T& b) const {
    if constexpr (requires { a.CompareTo(b); }) {
      return a.CompareTo(b);
    } else {
      return a < b ? -1 : (b < a ? 1 : 0);
    }
  }
};

template <typename T, typename Compare = HeapOrder<T>>
class HeapQueue {
 public:
  HeapQueue() = default;
  explicit HeapQueue(Compare compare) : compare_(std::move(compare)) {}

  std::size_t Count() const { return items.size(); }
  bool IsEmpty() const { return items.empty(); }
  // The smallest item; the queue must not be empty.
  const T& First() const { return items.front(); }
  const T& Peek() const { return items.front(); }
  void Clear() { items.clear(); }
  void Reserve(std::size_t count) { items.reserve(count); }

  bool Contains(const T& item) const {
    for (const T& candidate : items) {
      if (candidate == item) return true;
    }
    return false;
  }

  void Push(T item) {
    items.push_back(std::move(item));
    SiftUp(items.size() - 1);
  }

  // Removes and returns the smallest item; the queue must not be empty.
  T Pop() {
    T last = std::move(items.back());
    items.pop_back();
    if (items.empty()) return last;
    T result = std::move(items.front());
    items.front() = std::move(last);
    SiftToLeafThenUp(0);
    return result;
  }

  // Removes the item wherever it stands; returns whether it was there.
  bool Remove(const T& item) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (!(items[i] == item)) continue;
      T last = std::move(items.back());
      items.pop_back();
      if (i < items.size()) {
        items[i] = std::move(last);
        SiftToLeafThenUp(i);
      }
      return true;
    }
    return false;
  }

 private:
  bool LessOrEqual(const T& a, const T& b) const { return compare_(a, b) <= 0; }

  void SiftUp(std::size_t pos) {
    T item = std::move(items[pos]);
    while (pos > 0) {
      const std::size_t parent = (pos - 1) / 2;
      if (LessOrEqual(items[parent], item)) break;
      items[pos] = std::move(items[parent]);
      pos = parent;
    }
    items[pos] = std::move(item);
  }

  void SiftToLeafThenUp(std::size_t pos) {
    T item = std::move(items[pos]);
    const std::size_t count = items.size();
    std::size_t child = 2 * pos + 1;
    while (child < count) {
      if (child + 1 < count && LessOrEqual(items[child + 1], items[child])) ++child;
      items[pos] = std::move(items[child]);
      pos = child;
      child = 2 * pos + 1;
    }
    items[pos] = std::move(item);
    SiftUp(pos);
  }

  std::vector<T> items;
  Compare compare_;
};

}  // namespace Pebblekit
