#pragma once
// The start-up scene: the launch object with its designer fields and the data manager (from the scene
// template "Scenes/Launch"), the camera manager with its camera, the debug manager, the routine host, the
// UI root and the SDK bundle's own root object, in the order they wake.

#include <string_view>

namespace Tidewell {

inline constexpr std::string_view kStartupSceneName = "Launch";
inline constexpr std::string_view kStartupTemplate = "Scenes/Launch";
// The project folder the shipped start-up scene names in its launch object's mProjectShortName.
inline constexpr std::string_view kProjectShortName = "Tidewell";

// Creates the scene's objects; pass it to engine::Scene::Load. Without the scene template it logs an
// error and creates the rest.
void BuildStartupScene();
// Registers the before-first-scene hook and loads the start-up scene; false (logged) when the scene
// template is missing, so that the game cannot start.
bool LoadStartupScene();

}  // namespace Tidewell
