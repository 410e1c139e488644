#pragma once
// The engine's one seedable uniform generator (xorshift128): the same seed gives the same sequence everywhere.

#include <cstdint>
#include <vector>

#include "engine/math/Vec3.h"

namespace engine {

class Random {
 public:
  static void Seed(std::int32_t seed);
  // Uniform int in [min, max); returns min when max <= min.
  static std::int32_t Range(std::int32_t min, std::int32_t maxExclusive);
  // Uniform float in [min, max], both ends included.
  static float Range(float min, float max);
  // Uniform float in [0, 1], both ends included.
  static float value();
  // A uniform point inside the unit sphere.
  static Vec3 PointInUnitSphere();

  // For tests: each of the next draws takes the given fraction of its range (0 its low end, 1 its top:
  // the last member of an int range), in order; once they are used up the generator answers again.
  static void Script(std::vector<float> fractions);
  static void ClearScript();
  // Scripted fractions not drawn yet.
  static std::size_t ScriptLeft();

 private:
  static std::uint32_t NextUInt();
  // The next scripted fraction, or none.
  static bool TakeScripted(float& fraction);
};

}  // namespace engine
