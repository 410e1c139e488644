#pragma once
// The vault perks, read by member name from the vault table and used by name in keys.

#include "engine/core/EnumTable.h"

namespace Tidewell {

TIDEWELL_ENUM(VaultType, int, TipChance = 0, BoostMulti = 1, GiftDiamondChance = 2, OfflineTimeMulti = 3,
              SpeedUpOrderTime = 4, ExtendBoostTime = 5, TipMulti = 6, OfflineValMulti = 7, WalkSpeedMulti = 8,
              GiftValueMulti = 9, StartingCoinMulti = 10)

}  // namespace Tidewell
