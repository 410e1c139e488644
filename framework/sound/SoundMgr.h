#pragma once
// Plays the background music and short sound effects from audio clips loaded by resource path; the same
// clip plays at most once per cooldown of game time.
//
// Its two audio sources live on the children "musicBg" (music, looping) and "soundGo" (effects), made
// when the manager wakes, so they exist before any call that may use them.

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"
#include "framework/singleton/TQSingletonBehaviour.h"

namespace engine {
class TemplateFields;
}

namespace Pebblekit {

class SoundMgr : public TQSingletonBehaviour<SoundMgr> {
 public:
  engine::Ref<engine::AudioSource> soundSource;
  engine::Ref<engine::AudioSource> bgSource;
  // Per clip path, the game time (scaled seconds since start, single precision) at which it last passed
  // the cooldown.
  std::unordered_map<std::string, float> playRecord;
  float playCD = 0.1f;

  // A cooldown of cd seconds; 0 keeps the current one.
  void Init(float cd);
  // The clip becomes the music and plays from its start; a missing clip changes nothing.
  void PlayMusic(std::string_view name);
  // Seconds of the current music clip; 0 without one.
  float GetMusicLength() const;
  // Plays the clip once over any effect still sounding, unless the same path passed the cooldown less
  // than playCD of game time ago. A missing clip plays nothing, but still starts the cooldown.
  void PlaySound(std::string_view name);
  // The music's volume: 0 when close, else vol.
  void SetMusicVol(float vol, bool close);
  // The effects' volume: 0 when close, else vol.
  void SetSoundVo(float vol, bool close);

  // Template fields: "playCD".
  void BindFields(engine::TemplateFields& fields);

 protected:
  void InitSingleton() override;

 private:
  engine::AudioSource& MakeSource(const char* childName, bool loop);
};

}  // namespace Pebblekit
