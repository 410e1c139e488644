#pragma once
// The free box in its window: opening plays the animator's "open" trigger and, one second of game time
// later, grants the box and marks the current park's box as opened.

#include "engine/anim/Animator.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class TemplateFields;
}

namespace Tidewell {

class FreeBox : public engine::Component {
 public:
  static constexpr float kRewardDelay = 1.0f;

  engine::Ref<engine::Animator> mAnimator;

  void BindFields(engine::TemplateFields& fields);

  void OpenBox();
  // Closes the window, draws the box's two common hats and sets the park's opened flag, which stays set
  // even when the draw finds nothing to give.
  void GetReward();

 private:
  engine::Routine RewardLater();
};

}  // namespace Tidewell
