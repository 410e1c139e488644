#pragma once
// What a camera clears before it draws: the sky, a solid colour, only the depth (what was drawn before,
// a background picture, say, stays), or nothing.

#include "engine/core/EnumTable.h"

namespace engine {

TIDEWELL_ENUM(CameraClearFlags, int, Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4)

}  // namespace engine
