#pragma once
// Skin slots and grades: what the park's ticket prices read of the worn items.

#include "engine/core/EnumTable.h"

namespace Tidewell {

TIDEWELL_ENUM(SkinType, int, Hat = 0, Cloth = 1, Shoes = 2)
TIDEWELL_ENUM(SkinGrade, int, Common = 0, Rare = 1, Epic = 2, Legendary = 3)

}  // namespace Tidewell
