#pragma once
// Tip kinds: the kind of a waiting tip, the kind of a gift row and the feature a guide row points to.

#include "engine/core/EnumTable.h"

// The gold-item tip is a Gift tip too.
TIDEWELL_ENUM(TipType, int, Guide = 0, News = 1, Gift = 2)

TIDEWELL_ENUM(TipGiftType, int, None = 0, Cash = 1, GoldProduct = 2)

TIDEWELL_ENUM(TipGuideType, int, Research = 0, Achievement = 1, Mission = 2, Shop = 3, Spin = 4)
