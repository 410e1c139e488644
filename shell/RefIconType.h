#pragma once
// The kinds of icon in the icon table, stored there by member name.

#include "engine/core/EnumTable.h"

TIDEWELL_ENUM(RefIconType, int, Icon_Coin = 0, Icon_Diamond = 1, Icon_Silver = 2, Icon_BizCoin = 3, Icon_Prestige = 4,
              Icon_AD = 5, Icon_Unknown = 6)
