#include "framework/singleton/SingletonRegistry.h"

#include <algorithm>

std::vector<SingletonRegistry::ResetFn>& SingletonRegistry::Slots() {
  static std::vector<ResetFn> slots;
  return slots;
}

void SingletonRegistry::Track(ResetFn reset) {
  auto& slots = Slots();
  if (std::find(slots.begin(), slots.end(), reset) == slots.end()) slots.push_back(reset);
}

void SingletonRegistry::ResetAll() {
  // Taken out first: a destructor may reach another singleton and track it again.
  std::vector<ResetFn> slots;
  slots.swap(Slots());
  for (auto it = slots.rbegin(); it != slots.rend(); ++it) (*it)();
}
