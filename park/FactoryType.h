#pragma once
// A park's kind as the park table names it; read and kept, used by nothing.

#include "engine/core/EnumTable.h"

namespace Tidewell {

TIDEWELL_ENUM(FactoryType, int, A = 1, B = 2, C = 3)

}  // namespace Tidewell
