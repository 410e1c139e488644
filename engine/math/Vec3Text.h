#pragma once
// The text form of a vector in log lines: "(1.00, 0.00, -2.50)", two decimals per axis.

#include <string>

#include "engine/math/Vec3.h"

namespace engine {

std::string ToText(Vec3 v);

}  // namespace engine
