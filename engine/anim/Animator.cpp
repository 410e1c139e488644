#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"

namespace engine {
namespace {
const ComponentRegistrar<Animator> registerAnimator;
}  // namespace

void Animator::SetTrigger(std::string_view name) {
  if (!IsTriggerSet(name)) triggers_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
  std::erase_if(triggers_, [name](const std::string& trigger) { return trigger == name; });
}

bool Animator::IsTriggerSet(std::string_view name) const {
  return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

void Animator::Rebind() { triggers_.clear(); }

}  // namespace engine
