/*
 * Finds a sound by resource path, trying .wav before .ogg, and keeps the outcome so that later
 * loads of the path skip the search. A WAV's play time is worked out by walking its chunks; an Ogg
 * clip gets length 0. A path with neither file is kept too, as a null clip.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <optional>

#include "engine/resources/ResourceCache.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

ResourceCache<std::shared_ptr<const AudioClip>>& Cache() {
  static ResourceCache<std::shared_ptr<const AudioClip>> cache;
  return cache;
}

std::uint32_t ReadLittleEndian(const std::string& bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // Through unsigned char, so that a byte of 0x80 or more does not sign-extend over the higher
    // ones.
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  }
  return value;
}

// The play time of a RIFF/WAVE file: the data chunk's size over the format chunk's byte rate.
float WaveLength(const std::string& bytes) {
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return 0.0f;
  std::uint32_t byteRate = 0;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint32_t size = ReadLittleEndian(bytes, at + 4, 4);
    if (bytes.compare(at, 4, "fmt ") == 0 && size >= 12 && at + 20 <= bytes.size()) {
      // The byte rate lies 8 bytes into the chunk's body, so 16 past its start; 176400 data bytes
      // at 88200 per second give 2 seconds.
      byteRate = ReadLittleEndian(bytes, at + 16, 4);
    } else if (bytes.compare(at, 4, "data") == 0) {
      return byteRate == 0 ? 0.0f : static_cast<float>(static_cast<double>(size) / byteRate);
    }
    at += 8 + size + (size & 1u);
  }
  return 0.0f;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
  // The test is on the entry and not on the clip, so a kept null ends the search as well.
  if (const auto* kept = Cache().Find(path)) return *kept;
  std::shared_ptr<const AudioClip> clip;
  if (Resources::Find(path, ".wav")) {
    const auto bytes = Resources::LoadFile(path, ".wav");
    clip = std::make_shared<AudioClip>(std::string(path), bytes ? WaveLength(*bytes) : 0.0f);
  } else if (Resources::Find(path, ".ogg")) {
    clip = std::make_shared<AudioClip>(std::string(path), 0.0f);
  }
  return Cache().Put(path, std::move(clip));
}

void AudioClip::ClearCache() { Cache().Clear(); }

}  // namespace engine
