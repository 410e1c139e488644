/*
 * Formats all three axes in one Culture::Format call, x first.
 */
#include "engine/math/Vec3Text.h"

#include "engine/core/Culture.h"

namespace engine {

std::string ToText(Vec3 v) { return Culture::Format("({0:F2}, {1:F2}, {2:F2})", v.x, v.y, v.z); }

}  // namespace engine
