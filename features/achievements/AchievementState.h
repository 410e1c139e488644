#pragma once
// Where an achievement stands; stored by member name. There are no members 0 and 2.

#include "engine/core/EnumTable.h"

TIDEWELL_ENUM(AchievementState, int, Doing = 1, Complete = 3)
