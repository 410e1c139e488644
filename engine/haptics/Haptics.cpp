/*
 * Keeps one process-wide record of whether Init ran and which presets were requested. Play appends
 * to the record in either case, and the list grows until Reset replaces the whole state.
 */
#include "engine/haptics/Haptics.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

struct HapticsState {
  bool initialised = false;
  std::vector<HapticPreset> requests;
};

HapticsState& State() {
  static HapticsState state;
  return state;
}

}  // namespace

void Haptics::Init() { State().initialised = true; }

bool Haptics::IsInitialised() { return State().initialised; }

void Haptics::Play(HapticPreset preset) {
  HapticsState& state = State();
  if (!state.initialised) Log::Warning("Haptics " + EnumName(preset) + " requested before Init");
  state.requests.push_back(preset);
}

// Refers to the live list, so a held reference shows later requests too.
const std::vector<HapticPreset>& Haptics::Requests() { return State().requests; }

void Haptics::Reset() { State() = HapticsState{}; }

}  // namespace engine
