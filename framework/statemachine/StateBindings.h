#pragma once
// The enter, per-frame and exit handlers of every member of a state enumeration, bound by name from
// the actor class's handler table once per actor class: member M binds M_EnterState, M_SuperUpdate and
// M_ExitState; a name the table lacks binds nothing (the handler does nothing).
//
// Actor provides `static StateHandlerTable<Actor> StateHandlers()`; S is declared with TIDEWELL_ENUM.

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/EnumTable.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "framework/statemachine/StateHandlerTable.h"

namespace Pebblekit {

template <typename Actor, typename S>
class StateBindings {
 public:
  using Handler = typename StateHandlerTable<Actor>::Handler;
  struct Handlers {
    Handler enterState = nullptr;
    Handler superUpdate = nullptr;
    Handler exitState = nullptr;
  };

  static const StateBindings& ForClass() {
    static const StateBindings bindings(Actor::StateHandlers());
    return bindings;
  }

  // A value that is no member of S has no handlers.
  const Handlers& Of(S state) const {
    for (const auto& [member, handlers] : byState_) {
      if (member == state) return handlers;
    }
    static const Handlers none;
    return none;
  }

 private:
  static constexpr std::array<std::string_view, 3> kRoots = {"EnterState", "SuperUpdate", "ExitState"};

  explicit StateBindings(const StateHandlerTable<Actor>& table) {
    const auto& states = engine::EnumTableFor<S>();
    std::vector<bool> used(table.Entries().size(), false);
    for (std::size_t i = 0; i < states.Count(); ++i) {
      std::array<Handler, 3> bound{};
      for (std::size_t r = 0; r < kRoots.size(); ++r) {
        const std::string name = std::string(states.NameAt(i)) + "_" + std::string(kRoots[r]);
        for (std::size_t e = 0; e < table.Entries().size(); ++e) {
          if (table.Entries()[e].name == name) used[e] = true;
        }
        bound[r] = table.Find(name);
      }
      byState_.emplace_back(states.ValueAt(i), Handlers{bound[0], bound[1], bound[2]});
    }
    // A misspelt handler would otherwise never run without a word.
    for (std::size_t e = 0; e < used.size(); ++e) {
      if (!used[e]) {
        engine::Log::Warning(engine::TypeName<Actor>() + " state handler " + table.Entries()[e].name +
                             " names no state and root of " + std::string(states.TypeName()));
      }
    }
  }

  std::vector<std::pair<S, Handlers>> byState_;
};

}  // namespace Pebblekit
