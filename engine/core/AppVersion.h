#pragma once
// The app's version text, as the store lists it.

#include <string_view>

namespace engine {

std::string_view AppVersion();

}  // namespace engine
