/*
 * Appends text to a file and counts its bytes, moving the file aside before a write would pass the
 * cap. A failed write or rotation leaves the stream failed or closed, and Append tests for both,
 * so later calls return false.
 */
#include "engine/core/CappedFile.h"

#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

CappedFile::CappedFile(std::filesystem::path file, std::uintmax_t maxBytes, std::string label)
    : file_(std::move(file)), maxBytes_(maxBytes), label_(std::move(label)) {
  std::error_code ec;
  const auto existing = std::filesystem::file_size(file_, ec);
  // A file that does not exist yet gives an error here and counts as empty.
  size_ = ec ? 0 : existing;
  out_.open(file_, std::ios::binary | std::ios::app);
  if (out_ && size_ > maxBytes_) Rotate();
}

std::filesystem::path CappedFile::RotatedPath(const std::filesystem::path& file) {
  std::filesystem::path rotated = file;
  rotated.replace_filename(file.stem().string() + ".1" + file.extension().string());
  return rotated;
}

bool CappedFile::Append(std::string_view text) {
  if (!IsOpen() || !out_ || text.size() > maxBytes_) return false;
  // With a cap of 100 and 90 bytes written, 10 more fit exactly and 11 rotate first.
  if (size_ + text.size() > maxBytes_) Rotate();
  if (!IsOpen() || !out_) return false;
  out_.write(text.data(), static_cast<std::streamsize>(text.size()));
  out_.flush();
  if (!out_) {
    Log::Error(label_ + " write failed: " + file_.string());
    return false;
  }
  size_ += text.size();
  return true;
}

void CappedFile::Rotate() {
  // Closed first, since some platforms refuse to rename an open file.
  out_.close();
  std::error_code ec;
  std::filesystem::rename(file_, RotatedPath(file_), ec);
  if (ec) {
    Log::Error(label_ + " file cannot be rotated, writing stops: " + ec.message());
    return;
  }
  out_.open(file_, std::ios::binary | std::ios::trunc);
  size_ = 0;
  if (!out_) Log::Error(label_ + " file cannot be reopened: " + file_.string());
}

}  // namespace engine
