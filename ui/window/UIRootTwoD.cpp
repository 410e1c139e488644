/*
 * Holds the current UI root and sorts windows into its layers. The window manager calls SortWindow
 * for each window it makes while a root exists, and CanvasOf turns the window's type into the
 * canvas that becomes its parent. World2UIWorld is separate from this: it takes a scene position
 * through the main camera to the normal canvas.
 */
#include "ui/window/UIRootTwoD.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"
#include "framework/camera/CameraMgr.h"
#include "framework/singleton/SingletonRegistry.h"

using TQArt::WindowType;

namespace {
const engine::ComponentRegistrar<UIRootTwoD> registerUIRootTwoD;
}  // namespace

void UIRootTwoD::BindFields(engine::TemplateFields& fields) {
  fields("normalCanvas", normalCanvas);
  fields("modalCanvas", modalCanvas);
  fields("coinCanvas", coinCanvas);
  fields("modelUpCoinCanvas", modelUpCoinCanvas);
  fields("tipCanvas", tipCanvas);
  fields("systemCanvas", systemCanvas);
  fields("UICamera", UICamera);
}

void UIRootTwoD::OnWake() {
  // The comparison with this keeps the current root from destroying itself if it wakes again.
  if (_Instance && _Instance.Get() != this) {
    sceneObject().Destroy();
    engine::Log::Info(" UIRoot2D Already Awaked !!! ");
    return;
  }
  _Instance = this;
  // Gives the registry a way to drop the static reference; DestroyInstance leaves the root object
  // in the scene.
  SingletonRegistry::Track(&DestroyInstance);
}

engine::Canvas* UIRootTwoD::CanvasOf(WindowType type) const {
  switch (type) {
    case WindowType::Normal:
      return normalCanvas.Get();
    case WindowType::Modal:
      return modalCanvas.Get();
    case WindowType::Coins:
      return coinCanvas.Get();
    case WindowType::ModalUpCoins:
      return modelUpCoinCanvas.Get();
    case WindowType::Tips:
      return tipCanvas.Get();
    case WindowType::System:
      return systemCanvas.Get();
  }
  // Leaving out a default case lets compilers warn when a new WindowType has no canvas assigned.
  return nullptr;
}

void UIRootTwoD::SortWindow(engine::SceneObject& window, WindowType type) const {
  // If the canvas is not wired, the window keeps its present parent and nothing is logged.
  if (engine::Canvas* canvas = CanvasOf(type)) window.SetParent(&canvas->sceneObject(), false);
}

engine::Vec3 UIRootTwoD::World2UIWorld(engine::Vec3 worldPos) const {
  const Pebblekit::CameraMgr* cameraMgr = Pebblekit::CameraMgr::Instance();
  const engine::Camera* camera = cameraMgr ? cameraMgr->Camera() : nullptr;
  const engine::Canvas* canvas = normalCanvas.Get();
  if (!camera || !canvas) return engine::Vec3::Zero();
  const engine::Vec3 screen = camera->WorldToScreen(worldPos);
  // The screen point's own z is dropped for that of the canvas, so a widget placed here lies in
  // the canvas's plane.
  return {screen.x, screen.y, canvas->sceneObject().position().z};
}
