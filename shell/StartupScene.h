#pragma once
// The start-up scene, in the order its objects wake: the template "Scenes/Launch" (the launch object with
// its designer fields; its first child is the park container, then the data manager, the debug manager
// and the routine host), the camera manager with its camera rig ("Scenes/Camera"; a root of its own, as
// the park view hides the first child of every child of the launch object that has children), the UI
// root ("UI/UIRoot") and the SDK bundle's own root object ("SDKBundle/ZKSDKBundle").

#include <string_view>

namespace Tidewell {

inline constexpr std::string_view kStartupSceneName = "Launch";
inline constexpr std::string_view kStartupTemplate = "Scenes/Launch";
// The project folder the shipped start-up scene names in its launch object's mProjectShortName.
inline constexpr std::string_view kProjectShortName = "Tidewell";

// Creates the scene's objects; pass it to engine::Scene::Load. A missing template is logged and the
// others are still made.
void BuildStartupScene();
// Registers the before-first-scene hook and loads the start-up scene; false (logged) when the scene
// template is missing, so that the game cannot start.
bool LoadStartupScene();
// The window's render-quality monitor ("Scenes/Quality"), a root added to the loaded scene when the game
// runs in a window, where frames have a drawing cost to measure.
void AddQualityMonitor();

}  // namespace Tidewell
