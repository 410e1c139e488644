/*
 * Builds a pool path; without a launcher, "Other/SeatTip" becomes kProjectShortName, a slash and
 * "Other/SeatTip".
 */
#include "park/scene/ParkResPath.h"

#include "shell/GameLaunch.h"
#include "shell/StartupScene.h"

namespace Tidewell {

std::string ParkResPath(std::string_view folder) {
  if (const GameLaunch* launch = GameLaunch::Instance()) return launch->ProjectResPath(folder);
  return std::string(kProjectShortName) + "/" + std::string(folder);
}

}  // namespace Tidewell
