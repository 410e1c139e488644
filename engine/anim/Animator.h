#pragma once
// The parameters of an animation state machine on a scene object. Clips and states are the backend's
// business; the game sets triggers, and Rebind returns the machine to its first state, which clears
// every trigger.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Animator : public Component {
 public:
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;
  // Back to the first state, triggers cleared.
  void Rebind();

 private:
  std::vector<std::string> triggers_;
};

}  // namespace engine
