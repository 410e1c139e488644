#include "engine/math/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kMinSmoothTime = 0.0001f;

struct Spring {
  float omega;
  float decay;
};

Spring SpringFor(float smoothTime, float deltaTime) {
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  return {omega, 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x)};
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  smoothTime = std::max(kMinSmoothTime, smoothTime);
  const Spring spring = SpringFor(smoothTime, deltaTime);
  const float maxChange = maxSpeed * smoothTime;
  const float change = Mathf::Clamp(current - target, -maxChange, maxChange);
  const float reachable = current - change;
  const float temp = (velocity + spring.omega * change) * deltaTime;
  velocity = (velocity - spring.omega * temp) * spring.decay;
  float output = reachable + (change + temp) * spring.decay;
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = 0.0f;
  }
  return output;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
  smoothTime = std::max(kMinSmoothTime, smoothTime);
  const Spring spring = SpringFor(smoothTime, deltaTime);
  const float maxChange = maxSpeed * smoothTime;
  Vector3 change = current - target;
  const float sqrDistance = change.SqrMagnitude();
  if (sqrDistance > maxChange * maxChange) change = change / std::sqrt(sqrDistance) * maxChange;
  const Vector3 reachable = current - change;
  const Vector3 temp = (velocity + change * spring.omega) * deltaTime;
  velocity = (velocity - temp * spring.omega) * spring.decay;
  Vector3 output = reachable + (change + temp) * spring.decay;
  if (Vector3::Dot(target - current, output - target) > 0.0f) {
    output = target;
    velocity = Vector3::Zero();
  }
  return output;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed) {
  return SmoothDamp(current, current + Mathf::DeltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}

}  // namespace engine
