#include "shell/StartupScene.h"

#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/routine/CoDelegator.h"
#include "framework/routine/Init.h"
#include "sdk/bootstrap/ZKSDKBundleBehaviour.h"
#include "shell/DataMgr.h"
#include "shell/GameLaunch.h"

namespace Tidewell {

void BuildStartupScene() {
  auto& launch = engine::SceneObject::Create("Launch").AddComponent<GameLaunch>();
  launch.mProjectShortName = std::string(kProjectShortName);
  launch.mCashiers = {"Cashier", "Cashier_Helper"};
  engine::SceneObject::Create("DataMgr").AddComponent<DataMgr>();
  engine::SceneObject::Create("CoDelegator").AddComponent<Pebblekit::CoDelegator>();
  engine::SceneObject::Create("SDKBundle").AddComponent<Kestrel::Bundles::Internal::ZKSDKBundleBehaviour>();
}

void LoadStartupScene() {
  Pebblekit::Init::Register();
  engine::Scene::Load(std::string(kStartupSceneName), &BuildStartupScene);
}

}  // namespace Tidewell
