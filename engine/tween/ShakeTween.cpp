/*
 * Draws all random offsets in the constructor; Apply then only interpolates between neighbouring
 * ones. Rewinding or looping a shake therefore repeats the same motion.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <random>
#include <utility>

namespace engine {
namespace {

// Its own generator, so shakes never move the game's random sequence.
std::minstd_rand& Generator() {
  // The fixed seed makes the sequence repeat from run to run; all shakes draw from it in turn.
  static std::minstd_rand generator(20240611u);
  return generator;
}

float Uniform(float min, float max) { return std::uniform_real_distribution<float>(min, max)(Generator()); }

Vec3 Normalized(Vec3 v) {
  const float length = v.Magnitude();
  return length > 0.0f ? v * (1.0f / length) : Vec3::Right();
}

Vec3 RandomDirection() {
  return Normalized({Uniform(-1.0f, 1.0f), Uniform(-1.0f, 1.0f), Uniform(-1.0f, 1.0f)});
}

// A direction at most maxDegrees away from `around`.
Vec3 Deviate(Vec3 around, float maxDegrees) {
  Vec3 side = RandomDirection();
  // Removing the part along `around`, which must have unit length, leaves a perpendicular. The
  // cosine and sine mix below then keeps unit length.
  side = side - around * Vec3::Dot(side, around);
  // Nearly parallel vectors leave no usable perpendicular to normalize.
  if (side.SqrMagnitude() < 1e-8f) return around;
  side = Normalized(side);
  const float angle = Uniform(-maxDegrees, maxDegrees) * std::numbers::pi_v<float> / 180.0f;
  return around * std::cos(angle) + side * std::sin(angle);
}

}  // namespace

ShakeTween::ShakeTween(const Trackable& target, Vec3 origin, float duration, float strength, int vibrato,
                       float randomness, bool fadeOut, Setter setter)
    : Tween(target, duration), origin_(origin), setter_(std::move(setter)) {
  // At least two steps guarantee one non-zero offset and keep the fade's divisor above zero.
  // Vibrato 10 over 0.5 seconds gives 5 steps: zero, four random offsets, zero.
  const int steps = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
  offsets_.reserve(static_cast<std::size_t>(steps) + 1);
  offsets_.push_back(Vec3::Zero());
  Vec3 direction = RandomDirection();
  for (int i = 1; i < steps; ++i) {
    direction = Deviate(-direction, randomness);
    // With 5 steps the four offsets fade by 1, 0.75, 0.5 and 0.25.
    const float fade = fadeOut ? 1.0f - static_cast<float>(i - 1) / static_cast<float>(steps - 1) : 1.0f;
    offsets_.push_back(direction * (strength * fade));
  }
  offsets_.push_back(Vec3::Zero());
}

void ShakeTween::Apply(float progress) {
  const float clamped = std::clamp(progress, 0.0f, 1.0f);
  const float scaled = clamped * static_cast<float>(offsets_.size() - 1);
  // The cap keeps i + 1 inside the list at progress 1: with six offsets, scaled is 5, i is 4 and t
  // is 1.
  const std::size_t i = std::min(static_cast<std::size_t>(scaled), offsets_.size() - 2);
  const float t = scaled - static_cast<float>(i);
  setter_(origin_ + offsets_[i] + (offsets_[i + 1] - offsets_[i]) * t);
}

}  // namespace engine
