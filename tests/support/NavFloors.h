#pragma once
// Floors for navigation tests.

#include "engine/nav/NavFloor.h"

namespace testsupport {

// 10 m x 10 m with a wall from z = 0 to z = 8 across the middle (x 4 to 6): the only way from one side
// to the other is through the gap at the far side.
inline engine::NavFloor WalledFloor() {
  engine::NavFloor floor;
  floor.AddRect(0, 0, 10, 10, 0);
  floor.AddObstacle({5, 0.5f, 4}, {2, 1, 8});
  return floor;
}

}  // namespace testsupport
