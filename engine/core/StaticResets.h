#pragma once
// One reset for every static registry, singleton and switch, so that a test starts from the state a
// fresh process has. Each layer adds the resets of its own statics (the engine knows none above it);
// ResetAll runs them from the top layer down, so a layer's statics go while those below are whole.
//
// What the test itself sets up around it (log capture, the wall clock, the assets root, the data folder,
// the preference store, the player) is left to the test.

#include <limits>

namespace engine {

class StaticResets {
 public:
  using Reset = void (*)();

  // Depths in the layer stack: the engine 0, the framework and the SDK 1, the game 2. The scene's
  // objects go before any layer's statics, while every registry they may reach still holds.
  static constexpr int kObjects = std::numeric_limits<int>::max();

  // Adds a reset; one already added is not added again.
  static void Add(int depth, Reset reset);
  static void ResetAll();
};

// Adds a reset from a static object of the layer that owns the statics.
struct StaticResetRegistrar {
  StaticResetRegistrar(int depth, StaticResets::Reset reset) { StaticResets::Add(depth, reset); }
};

}  // namespace engine
