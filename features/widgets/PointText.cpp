/*
 * Turns a point into text with one format call, x first.
 */
#include "features/widgets/PointText.h"

#include "engine/core/Culture.h"

std::string PointText(engine::Vec2 point) { return engine::Culture::Format("({0:F2}, {1:F2})", point.x, point.y); }
