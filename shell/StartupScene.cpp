/*
 * Builds the start-up scene by copying templates into root objects. LoadStartupScene passes
 * BuildStartupScene to the engine as the scene's builder, then judges success by whether two
 * singletons exist.
 */
#include "shell/StartupScene.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/routine/Init.h"
#include "shell/DataMgr.h"
#include "shell/GameLaunch.h"

namespace Tidewell {
namespace {

constexpr std::string_view kSdkBundleTemplate = "SDKBundle/ZKSDKBundle";
constexpr std::string_view kCameraTemplate = "Scenes/Camera";
constexpr std::string_view kUIRootTemplate = "UI/UIRoot";
constexpr std::string_view kQualityTemplate = "Scenes/Quality";

// A root object copied from its shipped template; an error line when the template is missing.
void InstantiateRoot(std::string_view path, std::string_view what) {
  if (const auto original = engine::Template::Load(path)) {
    engine::Instantiate(*original);
  } else {
    engine::Log::Error(std::string(what) + " template " + std::string(path) + " is missing");
  }
}

}  // namespace

// The order of these calls is the order in which the roots are created, with the launch object
// first.
void BuildStartupScene() {
  InstantiateRoot(kStartupTemplate, "Start-up scene");
  InstantiateRoot(kCameraTemplate, "Camera");
  InstantiateRoot(kUIRootTemplate, "UI root");
  InstantiateRoot(kSdkBundleTemplate, "SDK bundle");
}

bool LoadStartupScene() {
  // Has to come before the load, because the hook belongs ahead of the first scene.
  Pebblekit::Init::Register();
  engine::Scene::Load(std::string(kStartupSceneName), &BuildStartupScene);
  // Both objects come from the start-up template, so a null here means it was not built.
  return GameLaunch::Instance() != nullptr && DataMgr::Instance() != nullptr;
}

void AddQualityMonitor() { InstantiateRoot(kQualityTemplate, "Render-quality monitor"); }

}  // namespace Tidewell
