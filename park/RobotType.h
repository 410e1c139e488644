#pragma once
// The kinds of agent record a park keeps.

#include "engine/core/EnumTable.h"

namespace Tidewell {

TIDEWELL_ENUM(RobotType, int, Cashier = 0, Customer = 1)

}  // namespace Tidewell
