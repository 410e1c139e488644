#pragma once
// The start-up scene: the launch object with its designer fields, the data manager, the routine host
// and the SDK bundle's own root object, in the order they wake.

#include <string_view>

namespace Tidewell {

inline constexpr std::string_view kStartupSceneName = "Launch";
inline constexpr std::string_view kProjectShortName = "Tidewell";

// Creates the scene's objects; pass it to engine::Scene::Load.
void BuildStartupScene();
// Registers the before-first-scene hook and loads the start-up scene.
void LoadStartupScene();

}  // namespace Tidewell
