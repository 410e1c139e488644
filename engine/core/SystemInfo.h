#pragma once
// The device's operating-system text, as a phone reports it ("Android OS 10 / API-29 (...)"). Headless it
// names the host; tests and the simulator set it.

#include <string>

namespace engine {

class SystemInfo {
 public:
  static const std::string& operatingSystem();
  static void SetOperatingSystem(std::string text);
  static void Reset();
};

}  // namespace engine
