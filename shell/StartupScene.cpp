#include "shell/StartupScene.h"

#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/camera/CameraMgr.h"
#include "framework/routine/CoDelegator.h"
#include "framework/routine/Init.h"
#include "sdk/bootstrap/ZKSDKBundleBehaviour.h"
#include "shell/DataMgr.h"
#include "shell/GameLaunch.h"

namespace Tidewell {

void BuildStartupScene() {
  if (const auto launch = engine::Template::Load(kStartupTemplate)) {
    engine::Instantiate(*launch);
  } else {
    engine::Log::Error("Start-up scene template " + std::string(kStartupTemplate) + " is missing");
  }
  engine::SceneObject& cameraRoot = engine::SceneObject::Create("CameraMgr");
  auto& cameraMgr = cameraRoot.AddComponent<Pebblekit::CameraMgr>();
  engine::SceneObject& follow = engine::SceneObject::Create("CameraFollow", &cameraRoot);
  cameraMgr.mCameraFollow = &follow;
  cameraMgr.mCamera = &engine::SceneObject::Create("Main Camera", &follow).AddComponent<engine::Camera>();
  engine::SceneObject::Create("CoDelegator").AddComponent<Pebblekit::CoDelegator>();
  engine::SceneObject::Create("SDKBundle").AddComponent<Kestrel::Bundles::Internal::ZKSDKBundleBehaviour>();
}

bool LoadStartupScene() {
  Pebblekit::Init::Register();
  engine::Scene::Load(std::string(kStartupSceneName), &BuildStartupScene);
  return GameLaunch::Instance() != nullptr && DataMgr::Instance() != nullptr;
}

}  // namespace Tidewell
