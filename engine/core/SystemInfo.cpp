/*
 * Holds one text for the whole program, starting as the host's name; callers get a reference, so
 * later changes show through it.
 */
#include "engine/core/SystemInfo.h"

#include <utility>

namespace engine {
namespace {

const char* const kHostText = "Linux";

std::string& Text() {
  static std::string text = kHostText;
  return text;
}

}  // namespace

const std::string& SystemInfo::operatingSystem() { return Text(); }

void SystemInfo::SetOperatingSystem(std::string text) { Text() = std::move(text); }

void SystemInfo::Reset() { Text() = kHostText; }

}  // namespace engine
