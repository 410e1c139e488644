#pragma once
// A source of sound on a scene object: a clip played from its start (looping or once) and one-shot
// effects mixed over it, at a volume. Headless nothing is heard: every request goes to AudioLog.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class TemplateFields;

class AudioSource : public Component {
 public:
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float volume() const { return volume_; }
  // Clamped to 0..1.
  void SetVolume(float volume);

  // Plays the clip from its start; one already playing restarts. Nothing without a clip.
  void Play();
  void Stop();
  // Whether the clip plays: a looping clip until Stop, another until its length of game time has passed.
  bool isPlaying() const;
  // Plays the clip once over whatever sounds, at volume × volumeScale.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f);

  // Template fields: "loop", "volume".
  void BindFields(TemplateFields& fields);

 private:
  std::shared_ptr<const AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1.0f;
  bool playing_ = false;
  double startTime_ = 0.0;
};

}  // namespace engine
