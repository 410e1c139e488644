#pragma once
// The critically damped spring that eases a value toward a target (Game Programming Gems 4, 1.10): the
// exact solution of the spring with exp(-x) approximated by 1 / (1 + x + 0.48x^2 + 0.235x^3). `velocity` is
// the caller's state between calls; `smoothTime` is about the time to reach the target (at least 0.0001);
// the change per call is limited to maxSpeed x smoothTime. The result never overshoots the target: on
// arrival it is the target and the velocity 0. A frame time of 0 returns the current value and leaves the
// velocity as it was (never a division by the frame time).

#include "engine/math/MathFunctions.h"
#include "engine/math/Vec3.h"

namespace engine {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float frameDelta,
                 float maxSpeed = math::Infinity);

// The same spring on all three axes at once; the speed limit and the overshoot test apply to the vector.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float frameDelta,
                   float maxSpeed = math::Infinity);

// The same spring for an angle in degrees, taking the shorter way round to the target.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float frameDelta,
                      float maxSpeed = math::Infinity);

}  // namespace engine
