#pragma once
// The static start-up hook run before the first scene loads: two log lines around the one seeding of the
// shared random generator.

namespace Pebblekit {

class Init {
 public:
  static constexpr int kRandomSeed = 2199032;

  static void OnBeforeSceneLoad();
  // Hands the hook to the scene, which runs it before the first scene loads.
  static void Register();
};

}  // namespace Pebblekit
