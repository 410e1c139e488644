/*
 * Draws from a four-word generator state shared by the whole program, unless a script supplies the
 * fraction. The int range and value ask TakeScripted first and step the generator only when it has
 * none left, so scripted draws leave the seeded sequence where it was. The float range and the
 * sphere point build on value and so follow the script too.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

#include "engine/core/StaticResets.h"

namespace engine {
namespace {

struct State {
  std::uint32_t x = 0, y = 0, z = 0, w = 0;
};

// The products wrap modulo 2^32. The added 1 keeps seed 0 from giving four zero words, a state
// xorshift can never leave.
State MakeState(std::uint32_t seed) {
  State s;
  s.x = seed;
  s.y = s.x * 1812433253u + 1u;
  s.z = s.y * 1812433253u + 1u;
  s.w = s.z * 1812433253u + 1u;
  return s;
}

State& Current() {
  static State state = MakeState(0);
  return state;
}

struct Scripted {
  std::vector<float> fractions;
  std::size_t next = 0;
};

Scripted& TheScript() {
  static Scripted script;
  return script;
}

const StaticResetRegistrar resetScript(0, &Random::ClearScript);

}  // namespace

void Random::Seed(std::int32_t seed) { Current() = MakeState(static_cast<std::uint32_t>(seed)); }

std::uint32_t Random::NextUInt() {
  State& s = Current();
  const std::uint32_t t = s.x ^ (s.x << 11);
  s.x = s.y;
  s.y = s.z;
  s.z = s.w;
  s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
  return s.w;
}

void Random::Script(std::vector<float> fractions) { TheScript() = {std::move(fractions), 0}; }

void Random::ClearScript() { TheScript() = {}; }

std::size_t Random::ScriptLeft() {
  const Scripted& script = TheScript();
  return script.fractions.size() - script.next;
}

bool Random::TakeScripted(float& fraction) {
  Scripted& script = TheScript();
  if (script.next >= script.fractions.size()) return false;
  fraction = std::clamp(script.fractions[script.next++], 0.0f, 1.0f);
  return true;
}

std::int32_t Random::Range(std::int32_t min, std::int32_t maxExclusive) {
  if (maxExclusive <= min) return min;
  // Subtracted in 64 bits because the distance can exceed an int: the widest range spans
  // 4294967295, which still fits the unsigned type.
  const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
  if (float fraction = 0.0f; TakeScripted(fraction)) {
    // The cap matters at fraction 1, which would otherwise give span itself: in [0, 10), 0.35
    // gives 3 and 1 gives 9.
    const auto offset =
        std::min<std::int64_t>(static_cast<std::int64_t>(span) - 1,
                               static_cast<std::int64_t>(std::floor(fraction * static_cast<float>(span))));
    return static_cast<std::int32_t>(static_cast<std::int64_t>(min) + offset);
  }
  return static_cast<std::int32_t>(static_cast<std::int64_t>(min) + NextUInt() % span);
}

float Random::value() {
  if (float fraction = 0.0f; TakeScripted(fraction)) return fraction;
  // 23 random bits over [0, 2^23 - 1] mapped onto [0, 1] with both ends reachable.
  return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

Vec3 Random::PointInUnitSphere() {
  for (;;) {
    // Each try takes three draws, in x, y, z order because braces fix it. Points of the cube
    // outside the sphere are rejected, which keeps the rest uniform.
    const Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.SqrMagnitude() <= 1.0f) return p;
  }
}

}  // namespace engine
