#pragma once
// An append-only file that never grows past its cap: a line that would pass it moves the file to
// "<stem>.1<ext>" (replacing an older one) and starts a new file. Failures are logged under the file's
// label ("Telemetry file cannot be rotated, ..."); after a failed rotation writing stops.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace engine {

class CappedFile {
 public:
  // Appends to an existing file; one already past the cap is rotated first.
  CappedFile(std::filesystem::path file, std::uintmax_t maxBytes, std::string label);

  bool IsOpen() const { return out_.is_open(); }
  std::uintmax_t maxBytes() const { return maxBytes_; }
  // Writes the text as given (its line feed included); false when it was not written (longer than the
  // cap, or a write error).
  bool Append(std::string_view text);

  static std::filesystem::path RotatedPath(const std::filesystem::path& file);

 private:
  void Rotate();

  std::filesystem::path file_;
  std::uintmax_t maxBytes_;
  std::string label_;
  std::uintmax_t size_ = 0;
  std::ofstream out_;
};

}  // namespace engine
