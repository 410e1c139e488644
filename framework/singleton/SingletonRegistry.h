#pragma once
// Every singleton slot that has held an instance, so that tests can empty them all at once.

#include <vector>

class SingletonRegistry {
 public:
  using ResetFn = void (*)();

  // Remembers a slot's reset; a slot already known is not added again.
  static void Track(ResetFn reset);
  // Empties every known slot, the most recently tracked first, and forgets them.
  static void ResetAll();

 private:
  static std::vector<ResetFn>& Slots();
};
