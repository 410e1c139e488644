#pragma once
// What a drag on the screen does to the park camera.

#include "engine/core/EnumTable.h"

namespace Pebblekit {

TIDEWELL_ENUM(CtrlMode, int, None = 0, PlaneXZ = 1, X = 2, Y = 3, Z = 4, RotationFree = 5, RotationY = 6, PlaneXY = 7)

}  // namespace Pebblekit
