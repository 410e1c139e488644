#pragma once
// A sound loaded by resource path: "<path>.wav" or "<path>.ogg" under the assets root.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip {
 public:
  // The clip at the path, loaded once and kept; null when there is none, without a log line.
  static std::shared_ptr<const AudioClip> Load(std::string_view path);
  // Forgets the loaded clips; for tests. Setting the assets root does the same.
  static void ClearCache();

  AudioClip(std::string path, float length) : path_(std::move(path)), length_(length) {}

  const std::string& path() const { return path_; }
  // Seconds, from a WAV file's header; 0 when the file does not tell (other formats, a broken header).
  float length() const { return length_; }

 private:
  std::string path_;
  float length_;
};

}  // namespace engine
