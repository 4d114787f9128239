// The board's arithmetic and the engine each have their own points; these turn one into the
// other where the view places objects by the board's geometry.
#pragma once

#include "platform/core/geometry.h"
#include "rules/plane.h"

inline platform::Vec3 world(rules::Vec3 p) { return {p.x, p.y, p.z}; }
inline rules::Vec3 plane(platform::Vec3 p) { return {p.x, p.y, p.z}; }
inline platform::Vec2 world(rules::Vec2 p) { return {p.x, p.y}; }
