#pragma once
// The UI root: one layer canvas per WindowType, which windows are parented under, and the UI camera.
// Canvases are screen-space: a widget's world x and y are screen pixels.

#include "engine/camera/Camera.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "ui/window/WindowType.h"

namespace engine {
class TemplateFields;
}

class UIRootTwoD : public engine::Component {
 public:
  static UIRootTwoD* Instance() { return _Instance.Get(); }
  static void DestroyInstance() { _Instance.Reset(); }

  engine::Ref<engine::Canvas> normalCanvas;
  engine::Ref<engine::Canvas> modalCanvas;
  engine::Ref<engine::Canvas> coinCanvas;
  engine::Ref<engine::Canvas> modelUpCoinCanvas;
  engine::Ref<engine::Canvas> tipCanvas;
  engine::Ref<engine::Canvas> systemCanvas;
  engine::Ref<engine::Camera> UICamera;

  // The canvas of the type, or none for a value outside the six.
  engine::Canvas* CanvasOf(TQArt::WindowType type) const;
  // Parents the window under the canvas of its type, keeping its local placement.
  void SortWindow(engine::SceneObject& window, TQArt::WindowType type) const;
  // The main camera's screen point of the scene position, on the plane of the normal canvas; the zero
  // vector when there is no main camera or no normal canvas.
  engine::Vec3 World2UIWorld(engine::Vec3 worldPos) const;

  void BindFields(engine::TemplateFields& fields);

 protected:
  // The first root to wake becomes Instance; a later one destroys its own object.
  void OnWake() override;

 private:
  static inline engine::Ref<UIRootTwoD> _Instance;
};
