#include "engine/services/TelemetryFile.h"

#include <system_error>

#include "engine/core/Log.h"

namespace engine {

TelemetryFile::TelemetryFile(std::filesystem::path file, std::uintmax_t maxBytes)
    : file_(std::move(file)), maxBytes_(maxBytes) {
  std::error_code ec;
  const auto existing = std::filesystem::file_size(file_, ec);
  size_ = ec ? 0 : existing;
  out_.open(file_, std::ios::binary | std::ios::app);
  if (out_ && size_ > maxBytes_) Rotate();
}

std::string TelemetryFile::ToLine(const TelemetryEvent& event) {
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  line["service"] = event.service;
  line["kind"] = event.kind;
  line["id"] = event.id;
  line["fields"] = event.fields;
  line["frame"] = event.frame;
  line["time"] = event.time;
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::filesystem::path TelemetryFile::RotatedPath(const std::filesystem::path& file) {
  std::filesystem::path rotated = file;
  rotated.replace_filename(file.stem().string() + ".1" + file.extension().string());
  return rotated;
}

bool TelemetryFile::Append(const TelemetryEvent& event) {
  if (!out_) return false;
  const std::string line = ToLine(event) + "\n";
  if (line.size() > maxBytes_) {
    Log::Warning("Telemetry event longer than the file cap dropped: " + event.service + " " + event.id);
    return false;
  }
  if (size_ + line.size() > maxBytes_) Rotate();
  if (!out_) return false;
  out_.write(line.data(), static_cast<std::streamsize>(line.size()));
  out_.flush();
  if (!out_) {
    Log::Error("Telemetry write failed: " + file_.string());
    return false;
  }
  size_ += line.size();
  return true;
}

void TelemetryFile::Rotate() {
  out_.close();
  std::error_code ec;
  std::filesystem::rename(file_, RotatedPath(file_), ec);
  if (ec) {
    Log::Error("Telemetry file cannot be rotated, writing stops: " + ec.message());
    return;
  }
  out_.open(file_, std::ios::binary | std::ios::trunc);
  size_ = 0;
  if (!out_) Log::Error("Telemetry file cannot be reopened: " + file_.string());
}

}  // namespace engine
