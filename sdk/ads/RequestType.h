#pragma once
// The ad types the wrapper requests.

#include <cstdint>

#include "engine/core/EnumTable.h"

namespace Kestrel::Bundles::Internal {

TIDEWELL_ENUM(RequestType, std::int32_t, Inter = 0, Reward = 1, Banner = 2)

}  // namespace Kestrel::Bundles::Internal
