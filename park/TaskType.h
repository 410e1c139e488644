#pragma once
// The kinds of park upgrade task, read from the task table by member name.

#include "engine/core/EnumTable.h"

namespace Tidewell {

TIDEWELL_ENUM(TaskType, int, AddCustomer = 0, AddCashier = 1, UpSpeedA = 2, UpSpeedB = 3, UpSpeedC = 4, UpSpeedD = 5,
              UpSpeedE = 6, UpPriceA = 7, UpPriceB = 8, UpPriceC = 9, UpPriceD = 10, UpPriceE = 11, UpCashierSpeed = 12,
              UpTotalPrice = 13)

}  // namespace Tidewell
