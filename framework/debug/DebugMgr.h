#pragma once
// The debug switchboard: named debug-menu entries (label, optional key, action), the three debug
// questions the game asks, and the triangle counter that labels every shape in the scene with its
// triangle (or vertex) count. This product ships no debug build: IsDebug is false unless a test sets it,
// IsShowTriangleNum and mForceAdNotReady are constant false, no overlay is drawn and no key is polled, so
// no entry ever runs and nothing starts the triangle counter.

#include <functional>
#include <string>
#include <vector>

#include "engine/input/HotKey.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "engine/ui/Text.h"
#include "framework/singleton/TQSingletonBehaviour.h"

namespace Pebblekit {

class DebugMgr : public TQSingletonBehaviour<DebugMgr> {
 public:
  using Action = std::function<void()>;
  using TextProducer = std::function<std::string()>;

  struct DebugMenu {
    std::string name;
    engine::HotKey keyCode = engine::HotKey::None;
    Action action;
  };

  // One label per labelled object.
  struct TriangleLabel {
    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::Text> label;
  };

  // Scene switches the debug questions do not read.
  bool ForceAdNotReady = false;
  bool _IsShowTriangleNum = false;
  // Labels show vertex counts instead of triangle counts.
  bool _IsShowVertex = false;
  // Slot for the triangle counter's routine; nothing sets it.
  engine::RoutineHandle mCoroutine;
  std::vector<TriangleLabel> mLabels;
  // The label copied for every labelled object, under its own parent.
  engine::Ref<engine::Text> mTriangleLabelTxt;
  int mBaseFontSize = 30;
  engine::Color mDefaultColor{1.0f, 1.0f, 1.0f, 1.0f};
  int mBigThan = 2000;
  engine::Color mBigThanColor{1.0f, 0.0f, 0.0f, 1.0f};

  void BindFields(engine::TemplateFields& fields);

  // A debug build; only tests switch it on.
  static bool IsDebug() { return sIsDebug; }
  static void SetDebug(bool on);
  static constexpr bool IsShowTriangleNum() { return false; }
  static constexpr bool mForceAdNotReady() { return false; }

  void AddDebugMenu(std::string menuName, engine::HotKey keyCode, Action action);
  void AddDebugMenu(std::string menuName, Action action);
  // A permanent overlay line; there is no overlay in this product.
  void DebugForever(const TextProducer& /*producer*/, bool /*insertFirst*/ = false) {}

  // The registered entries, in registration order.
  const std::vector<DebugMenu>& Menus() const { return _menus; }

  // The triangle counter: every second of game time, labels each active shape of the scene.
  engine::Routine ShowTriangles();
  // Labels the object once (text, size and colour from the first count), then keeps the label on the
  // object and turned to the camera.
  void SetTriangleLabel(engine::SceneObject& trans, int triangleCount, int vertexCount);
  void ClearTriangleLabels();

 protected:
  void InitSingleton() override;

 private:
  void CountTriangles();
  engine::Text* FindLabel(const engine::SceneObject& trans) const;
  engine::Text* MakeLabel(engine::SceneObject& trans);

  std::vector<DebugMenu> _menus;
  inline static bool sIsDebug = false;
};

}  // namespace Pebblekit
