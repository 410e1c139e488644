#pragma once
// The tutorial's five steps; callers compare the raw step numbers, 6 is the end.

#include "engine/core/EnumTable.h"

namespace Tidewell {

TIDEWELL_ENUM(GuideType, int, ClickBlock = 1, UnlockBlock = 2, ClickProducer = 3, UpgradeProducer = 4, ClickFreeBox = 5)

}  // namespace Tidewell
