#pragma once
// Research kinds and the bonus kinds a research level adds to; both read from the table by member name.

#include "engine/core/EnumTable.h"

// Common rows cost the current park's coins and belong to one park; Epic rows cost diamonds and are global.
TIDEWELL_ENUM(UpgradeType, int, Common = 0, Epic = 1)

TIDEWELL_ENUM(ProfitType, int, ConveyorSpeed = 0, ProductPrice = 1, Revenue = 2, GoldProduct = 3,
              AutoCollectTime = 4, BoostTime = 5, ResearchCost = 6, FreeCash = 7)
