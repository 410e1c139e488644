#pragma once
// Sets 30 frames per second when it wakes.

#include "engine/scene/Component.h"

class Demo : public engine::Component {
 protected:
  void OnWake() override;
};
