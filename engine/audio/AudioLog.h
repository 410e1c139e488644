#pragma once
// What the audio sources were asked to do, in order: headless the record stands in for the sound.

#include <string>
#include <vector>

#include "engine/core/EnumTable.h"

namespace engine {

TIDEWELL_ENUM(AudioRequestKind, int, Play, PlayOneShot, Stop)

struct AudioRequest {
  // The source's scene object.
  std::string source;
  AudioRequestKind kind = AudioRequestKind::Play;
  // The clip's resource path; empty for Stop.
  std::string clip;
  float volume = 1.0f;
  bool loop = false;
};

class AudioLog {
 public:
  static void Record(AudioRequest request);
  static const std::vector<AudioRequest>& Requests();
  // Forgets the requests; for tests.
  static void Reset();
};

}  // namespace engine
