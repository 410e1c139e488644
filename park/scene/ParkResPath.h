#pragma once
// Pool folders of the park scene under the project folder.

#include <string>
#include <string_view>

namespace Tidewell {

// The launcher's ProjectResPath of folder; the shipped project folder while there is no launcher.
std::string ParkResPath(std::string_view folder);

}  // namespace Tidewell
