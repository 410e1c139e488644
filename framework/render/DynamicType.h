#pragma once
// The render-quality levels: None before the first decision, Disable stops the adaptation.

#include "engine/core/EnumTable.h"

namespace Pebblekit {

TIDEWELL_ENUM(DynamicType, int, None = 0, High = 1, Normal = 2, Low = 3, Disable = 4)

}  // namespace Pebblekit
