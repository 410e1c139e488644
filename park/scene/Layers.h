#pragma once
// The scene layers: as bit masks for ray casts (Layers) and as layer numbers for objects (LayerEnums).

#include <cstdint>

#include "engine/core/EnumTable.h"

namespace Tidewell {

TIDEWELL_ENUM(Layers, std::int32_t, Default = 1, TransparentFX = 2, IgnoreRaycast = 4, SceneUI = 8, Water = 16, UI = 32,
              Hero = 64, Equip = 128, Robot = 256, Ground = 512, BackGroundUI = 1024, Tip = 2048)

TIDEWELL_ENUM(LayerEnums, std::int32_t, Default = 0, TransparentFX = 1, IgnoreRaycast = 2, SceneUI = 3, Water = 4,
              UI = 5, Hero = 6, Equip = 7, Robot = 8, Ground = 9, BackGroundUI = 10, Tip = 11)

}  // namespace Tidewell
