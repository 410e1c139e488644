#pragma once
// The attraction block types; the value is the block's tier in every formula.

#include "engine/core/EnumTable.h"

namespace Tidewell {

TIDEWELL_ENUM(ProducerType, int, A = 0, B = 1, C = 2, D = 3, E = 4)

}  // namespace Tidewell
