#pragma once
// The layer a window opens on, and the kinds of its open and close tweens.

#include "engine/core/EnumTable.h"

namespace TQArt {

// One layer canvas per member, in drawing order from the bottom.
TIDEWELL_ENUM(WindowType, int, Normal = 0, Modal = 1, Coins = 2, ModalUpCoins = 3, Tips = 4, System = 5)

TIDEWELL_ENUM(OpenAnimType, int, None = 0, Position = 1, Scale = 2, Alpha = 3, ScaleAndAlpha = 4, Custom = 5)

inline constexpr int kWindowTypeCount = 6;

}  // namespace TQArt
