/*
 * Hands out the TIDEWELL_APP_VERSION macro's text as a string view.
 */
#include "engine/core/AppVersion.h"

namespace engine {

std::string_view AppVersion() { return TIDEWELL_APP_VERSION; }

}  // namespace engine
