#pragma once
// Haptic feedback presets. The device plays them; headless, and in tests, the requests are only recorded.

#include <cstddef>
#include <vector>

#include "engine/core/EnumTable.h"

namespace engine {

TIDEWELL_ENUM(HapticPreset, int, LightImpact, MediumImpact, HeavyImpact)

class Haptics {
 public:
  // Readies the haptics for requests; later calls do nothing more.
  static void Init();
  static bool IsInitialised();
  // Requests the preset. A request before Init is recorded all the same, with a warning.
  static void Play(HapticPreset preset);
  // The presets requested so far, oldest first.
  static const std::vector<HapticPreset>& Requests();
  // Forgets the requests and the initialisation; for tests.
  static void Reset();
};

}  // namespace engine
