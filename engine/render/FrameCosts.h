#pragma once
// What the last frames cost, as the renderer measured them: the time it spent drawing the frame (the
// stand-in for the graphics processor's time on a phone) and the whole frame, from the start of the
// previous frame's drawing to the start of this one's (game work and any wait for the frame rate
// included; 0 for the first frame). Kept for the last kKept frames without allocating.

#include <cstddef>
#include <span>

namespace engine {

struct FrameCost {
  double renderMs = 0.0;
  double frameMs = 0.0;
};

class FrameCosts {
 public:
  static constexpr std::size_t kKept = 8;

  // Called by the renderer once per frame; tests may record their own.
  static void Record(const FrameCost& cost);
  // Fills `out` with the newest frames first and returns how many it filled; entries past that are left
  // as they were.
  static std::size_t Newest(std::span<FrameCost> out);
  static void Reset();
};

}  // namespace engine
