#pragma once
// Handlers kept by id and run in the order added. Adding or removing while the list runs is safe: a
// handler added meanwhile first runs on the next run; one removed meanwhile does not run again, not even
// later in the same run. A handler whose owner is gone stays quiet.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

using HandlerId = std::uint64_t;

namespace detail {

inline HandlerId NextHandlerId() {
  static std::atomic<HandlerId> next{1};
  return next++;
}

}  // namespace detail

template <typename... Args>
class HandlerList {
 public:
  using Handler = Delegate<void(Args...)>;

  HandlerId Add(Handler handler) {
    const HandlerId id = detail::NextHandlerId();
    auto next = std::make_shared<Entries>();
    if (list_) {
      next->reserve(list_->size() + 1);
      for (const auto& entry : *list_) {
        if (entry->handler.IsAlive()) next->push_back(entry);
      }
    }
    next->push_back(std::make_shared<Entry>(Entry{id, std::move(handler), false}));
    list_ = std::move(next);
    return id;
  }

  // An id not in the list is ignored.
  void Remove(HandlerId id) {
    if (!list_) return;
    const auto at = std::find_if(list_->begin(), list_->end(), [id](const auto& entry) { return entry->id == id; });
    if (at == list_->end()) return;
    (*at)->removed = true;
    auto next = std::make_shared<Entries>(list_->begin(), at);
    next->insert(next->end(), std::next(at), list_->end());
    list_ = std::move(next);
  }

  void Run(Args... args) const {
    const std::shared_ptr<const Entries> snapshot = list_;
    if (!snapshot) return;
    for (const auto& entry : *snapshot) {
      if (!entry->removed) entry->handler(args...);
    }
  }

 private:
  struct Entry {
    HandlerId id;
    Handler handler;
    bool removed;
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;

  std::shared_ptr<const Entries> list_;
};

}  // namespace engine
