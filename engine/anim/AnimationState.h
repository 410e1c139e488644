#pragma once
// One clip of a clip animation as it plays: its length, time, speed and how it ends.

#include <string>

#include "engine/core/EnumTable.h"

namespace engine {

class TemplateFields;

// Once stops at the end and rewinds; Loop starts over; ClampForever holds the last pose, still playing.
TIDEWELL_ENUM(AnimationWrapMode, int, Once, Loop, ClampForever)

struct AnimationState {
  std::string name;
  float length = 1.0f;
  AnimationWrapMode wrapMode = AnimationWrapMode::Once;
  // Run-time: seconds into the clip and the playback speed.
  float time = 0.0f;
  float speed = 1.0f;
  bool playing = false;

  float normalizedTime() const { return length > 0.0f ? time / length : 1.0f; }

  // Template fields of a clip: "name", "length", "wrapMode", "speed".
  void BindFields(TemplateFields& fields);
};

}  // namespace engine
