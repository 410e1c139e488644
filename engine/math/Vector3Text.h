#pragma once
// The text form of a vector in log lines: "(1.00, 0.00, -2.50)", two decimals per axis.

#include <string>

#include "engine/math/Vector3.h"

namespace engine {

std::string ToText(Vector3 v);

}  // namespace engine
