/*
 * Turns play and stop calls into AudioLog records and judges from game time whether a clip still
 * sounds. Play notes the start time, which isPlaying compares with the clip's length; nothing
 * marks a clip's end, so playing_ stays true until Stop.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioLog.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace engine {
namespace {

const ComponentRegistrar<AudioSource> registerAudioSource;

}  // namespace

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() {
  if (!clip_) return;
  playing_ = true;
  startTime_ = Time::elapsed();
  AudioLog::Record({name(), AudioRequestKind::Play, clip_->path(), volume_, loop_});
}

void AudioSource::Stop() {
  if (!playing_) return;
  playing_ = false;
  AudioLog::Record({name(), AudioRequestKind::Stop, {}, volume_, loop_});
}

bool AudioSource::isPlaying() const {
  if (!playing_ || !clip_) return false;
  // With a start at 10 and a length of 2, a clip that does not loop plays until just before 12.
  return loop_ || Time::elapsed() - startTime_ < clip_->length();
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
  if (!clip) return;
  AudioLog::Record({name(), AudioRequestKind::PlayOneShot, clip->path(), volume_ * volumeScale, false});
}

void AudioSource::BindFields(TemplateFields& fields) {
  fields("loop", loop_);
  fields("volume", volume_);
  // Binding writes the field directly, so the range is enforced here.
  SetVolume(volume_);
}

}  // namespace engine
