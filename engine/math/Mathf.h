#pragma once
// Single-precision constants and helpers shared by the math types.

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;

constexpr float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }

}  // namespace engine::Mathf
