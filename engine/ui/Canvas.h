#pragma once
// A layer of UI: its widgets are drawn, and hit by the pointer, above those of canvases with a lower
// sorting order; within a canvas later siblings are drawn over earlier ones and children over their parent.
// A canvas placed in the world lays its widgets out in its object's local x-y plane, one unit a local unit;
// it is seen through the world camera, over the world's shapes and under every screen canvas, and of two
// such canvases the nearer one is over the farther.

#include <vector>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class TemplateFields;

class Canvas : public Component {
 public:
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool inWorld() const { return inWorld_; }
  void SetInWorld(bool inWorld) { inWorld_ = inWorld; }
  void BindFields(TemplateFields& fields);

  // Where the screen point lies on the canvas, in world space: for a screen canvas the point itself at the
  // canvas's depth; for a world canvas the world camera's ray through it meeting the canvas's plane in front
  // of the camera. False when there is no such point.
  bool ScreenPointToWorld(Vec2 screenPoint, Vec3& world) const;
  // The screen point where a world point of the canvas is seen; false when it is not in front of the
  // world camera.
  bool WorldToScreenPoint(Vec3 world, Vec2& screenPoint) const;
  // The nearest enabled canvas the object lies in, itself included; null for none.
  static const Canvas* Around(const SceneObject& object);

  // Enabled canvases, topmost first: screen canvases by sorting order, higher first, and of equal orders
  // the later enabled; then the world canvases, nearest the world camera first.
  static void Topmost(std::vector<Canvas*>& out);
  // Forgets every canvas; for tests, after a scene reset.
  static void ClearRegistry();

 protected:
  void OnActivated() override;
  void OnDeactivated() override;

 private:
  int sortingOrder_ = 0;
  bool inWorld_ = false;
};

}  // namespace engine
