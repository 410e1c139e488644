#pragma once
// Advertising-tracking permission on this platform (grants and requests nothing) and version compare.

#include <string_view>

class Tracking {
 public:
  static void TryRequestTracking() {}
  static bool TryIsAdvertisingTracking() { return false; }
  // -1, 0 or 1 as versionA is lower than, equal to or higher than versionB; "-beta<N>" is below the
  // plain version and ordered by N.
  static int CompareVersions(std::string_view versionA, std::string_view versionB);
};
