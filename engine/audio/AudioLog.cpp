/*
 * Keeps one process-wide list of audio requests in call order; the reference handed out shows
 * later records and resets too.
 */
#include "engine/audio/AudioLog.h"

namespace engine {
namespace {

std::vector<AudioRequest>& Log() {
  static std::vector<AudioRequest> requests;
  return requests;
}

}  // namespace

void AudioLog::Record(AudioRequest request) { Log().push_back(std::move(request)); }

const std::vector<AudioRequest>& AudioLog::Requests() { return Log(); }

void AudioLog::Reset() { Log().clear(); }

}  // namespace engine
