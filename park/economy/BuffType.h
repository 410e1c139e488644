#pragma once
// The profit buffs, used by member name in their keys.

#include "engine/core/EnumTable.h"

namespace Tidewell {

TIDEWELL_ENUM(BuffType, int, Profit_2 = 0, Profit_5 = 1)

}  // namespace Tidewell
