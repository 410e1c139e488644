#include "shell/StartupScene.h"

#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/camera/CameraMgr.h"
#include "framework/debug/DebugMgr.h"
#include "framework/routine/CoDelegator.h"
#include "framework/routine/Init.h"
#include "sdk/bootstrap/ZKSDKBundleBehaviour.h"
#include "shell/DataMgr.h"
#include "shell/GameLaunch.h"
#include "ui/window/UIRootTwoD.h"
#include "ui/window/WindowType.h"

namespace Tidewell {
namespace {

constexpr std::string_view kSdkBundleTemplate = "SDKBundle/ZKSDKBundle";

// The UI root with one canvas per window type, sorted by type, and the UI camera.
void BuildUIRoot() {
  engine::SceneObject& object = engine::SceneObject::Create("UIRootTwoD");
  auto& root = object.AddComponent<UIRootTwoD>();
  engine::Ref<engine::Canvas>* const canvases[] = {&root.normalCanvas, &root.modalCanvas, &root.coinCanvas,
                                                   &root.modelUpCoinCanvas, &root.tipCanvas, &root.systemCanvas};
  for (int type = 0; type < TQArt::kWindowTypeCount; ++type) {
    engine::SceneObject& layer =
        engine::SceneObject::Create(engine::EnumName(static_cast<TQArt::WindowType>(type)) + "Canvas", &object);
    auto& canvas = layer.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(type);
    *canvases[type] = canvas;
  }
  root.UICamera = &engine::SceneObject::Create("UICamera", &object).AddComponent<engine::Camera>();
}

}  // namespace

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
  engine::SceneObject::Create("DebugMgr").AddComponent<Pebblekit::DebugMgr>();
  engine::SceneObject::Create("CoDelegator").AddComponent<Pebblekit::CoDelegator>();
  BuildUIRoot();
  if (const auto bundle = engine::Template::Load(kSdkBundleTemplate)) {
    engine::Instantiate(*bundle);
  } else {
    engine::Log::Error("SDK bundle template " + std::string(kSdkBundleTemplate) + " is missing");
  }
}

bool LoadStartupScene() {
  Pebblekit::Init::Register();
  engine::Scene::Load(std::string(kStartupSceneName), &BuildStartupScene);
  return GameLaunch::Instance() != nullptr && DataMgr::Instance() != nullptr;
}

}  // namespace Tidewell
