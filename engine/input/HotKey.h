#pragma once
// Keyboard keys that debug entries may name; None for an entry without a key.

#include "engine/core/EnumTable.h"

namespace engine {

TIDEWELL_ENUM(HotKey, int, None = 0, Space = 32, D = 100, Q = 113, S = 115, T = 116, Z = 122)

}  // namespace engine
