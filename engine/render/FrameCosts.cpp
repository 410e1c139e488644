/*
 * Keeps the latest frame costs in a fixed ring, overwriting the oldest once full, and copies them
 * out newest first.
 */
#include "engine/render/FrameCosts.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

struct Ring {
  std::array<FrameCost, FrameCosts::kKept> costs{};
  std::size_t next = 0;
  std::size_t count = 0;
};

Ring& State() {
  static Ring ring;
  return ring;
}

}  // namespace

void FrameCosts::Record(const FrameCost& cost) {
  Ring& ring = State();
  ring.costs[ring.next] = cost;
  ring.next = (ring.next + 1) % kKept;
  ring.count = std::min(ring.count + 1, kKept);
}

std::size_t FrameCosts::Newest(std::span<FrameCost> out) {
  const Ring& ring = State();
  const std::size_t filled = std::min(out.size(), ring.count);
  // Adding kKept first keeps the unsigned index from dropping below zero: with next at 0, the
  // newest is at kKept - 1.
  for (std::size_t i = 0; i < filled; ++i) out[i] = ring.costs[(ring.next + kKept - 1 - i) % kKept];
  return filled;
}

void FrameCosts::Reset() { State() = Ring{}; }

}  // namespace engine
