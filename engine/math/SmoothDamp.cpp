/*
 * Advances a value and its velocity by one frame of a damped spring, for a scalar, a vector and an
 * angle. The scalar and vector forms follow the same steps: limit the gap to the target, apply the
 * decay from SpringFor, then stop at the target if the step went past it. The angle form only
 * picks an equivalent target and hands over to the scalar one.
 */
#include "engine/math/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Keeps 2 / smoothTime finite when the caller passes zero or a negative time.
constexpr float kMinSmoothTime = 0.0001f;

struct Spring {
  float omega;
  float decay;
};

Spring SpringFor(float smoothTime, float frameDelta) {
  const float omega = 2.0f / smoothTime;
  const float x = omega * frameDelta;
  return {omega, 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x)};
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float frameDelta, float maxSpeed) {
  smoothTime = std::max(kMinSmoothTime, smoothTime);
  const Spring spring = SpringFor(smoothTime, frameDelta);
  const float maxChange = maxSpeed * smoothTime;
  const float change = math::Clamp(current - target, -maxChange, maxChange);
  const float reachable = current - change;
  // Needs the old velocity, so it comes before the update. From rest at 0 toward 10, with
  // smoothTime 1 and frameDelta 0.5, decay is about 0.368, temp is -10, velocity becomes 7.37 and
  // output 2.63.
  const float temp = (velocity + spring.omega * change) * frameDelta;
  velocity = (velocity - spring.omega * temp) * spring.decay;
  float output = reachable + (change + temp) * spring.decay;
  // One comparison covers both directions: above the target when rising, at or below it when
  // falling.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = 0.0f;
  }
  return output;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float frameDelta,
                   float maxSpeed) {
  smoothTime = std::max(kMinSmoothTime, smoothTime);
  const Spring spring = SpringFor(smoothTime, frameDelta);
  const float maxChange = maxSpeed * smoothTime;
  Vec3 change = current - target;
  const float sqrDistance = change.SqrMagnitude();
  // Scales the whole vector, so the limit keeps its direction. An infinite maxSpeed never gets
  // here.
  if (sqrDistance > maxChange * maxChange) change = change / std::sqrt(sqrDistance) * maxChange;
  const Vec3 reachable = current - change;
  const Vec3 temp = (velocity + change * spring.omega) * frameDelta;
  velocity = (velocity - temp * spring.omega) * spring.decay;
  Vec3 output = reachable + (change + temp) * spring.decay;
  // Positive once the output lies beyond the plane through the target, square to the line from
  // current.
  if (Vec3::Dot(target - current, output - target) > 0.0f) {
    output = target;
    velocity = Vec3::Zero();
  }
  return output;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float frameDelta,
                      float maxSpeed) {
  // Going from 350 to 10 aims at 370, so the result is not wrapped.
  return SmoothDamp(current, current + math::DeltaAngle(current, target), velocity, smoothTime, frameDelta, maxSpeed);
}

}  // namespace engine
