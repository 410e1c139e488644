#pragma once
// The personal buff kinds of a skin item, read by the first attendant.

#include "engine/core/EnumTable.h"

namespace Tidewell {

TIDEWELL_ENUM(SkinBuffType, int, ProducerFaster = 0, Goldfinger = 1, PerfectProduct = 2, MoveFaster = 3)

}  // namespace Tidewell
