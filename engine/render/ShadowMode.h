#pragma once
// Which shadows the world drawing casts.

#include "engine/core/EnumTable.h"

namespace engine {

TIDEWELL_ENUM(ShadowMode, int, Off = 0, Hard = 1, HardAndSoft = 2)

}  // namespace engine
