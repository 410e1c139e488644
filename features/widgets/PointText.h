#pragma once
// The text form of a 2D point in log lines: "(1.00, -2.50)", two decimals per axis.

#include <string>

#include "engine/math/Vec2.h"

std::string PointText(engine::Vec2 point);
