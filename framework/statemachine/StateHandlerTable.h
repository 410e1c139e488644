#pragma once
// An actor class's state handlers by name ("Move_EnterState", "Idle_SuperUpdate", ...): the one
// registration a state-machine actor makes, standing in for the reflection a by-name binding needs.
// Handlers inherited from a base class are listed in the derived class's table like its own.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Pebblekit {

template <typename Actor>
class StateHandlerTable {
 public:
  using Handler = void (Actor::*)();
  struct Entry {
    std::string name;
    Handler handler;
  };

  StateHandlerTable(std::initializer_list<Entry> entries) : entries_(entries) {}

  const std::vector<Entry>& Entries() const { return entries_; }

  // The first handler registered under the name; nullptr when there is none.
  Handler Find(std::string_view name) const {
    for (const Entry& e : entries_) {
      if (e.name == name) return e.handler;
    }
    return nullptr;
  }

 private:
  std::vector<Entry> entries_;
};

}  // namespace Pebblekit
