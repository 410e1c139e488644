#pragma once
// What a camera clears before it draws: the sky, a solid colour, only the depth (what was drawn before,
// a background picture, say, stays), or nothing.

#include "engine/core/EnumTable.h"

namespace engine {

TIDEWELL_ENUM(ClearMode, int, Sky = 1, Colour = 2, DepthOnly = 3, None = 4)

}  // namespace engine
