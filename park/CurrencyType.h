#pragma once
// The kinds of balance; an extra balance is keyed by the member name.

#include "engine/core/EnumTable.h"

namespace Tidewell {

TIDEWELL_ENUM(CurrencyType, int, Coin = 0, Diamond = 1, Biz = 2, Prestige = 3, A = 4, B = 5, C = 6, D = 7)

}  // namespace Tidewell
