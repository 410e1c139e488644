#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/math/MathFunctions.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"

namespace engine {
namespace {

const ComponentRegistrar<Canvas> registerCanvas;

std::vector<Ref<Canvas>>& Enabled() {
  static std::vector<Ref<Canvas>> canvases;
  return canvases;
}

// How far in front of the world camera a world canvas lies.
float Depth(const Canvas& canvas) {
  const Camera* camera = Camera::WorldCamera();
  if (!camera) return math::Infinity;
  const SceneObject& eye = camera->sceneObject();
  return Vec3::Dot(canvas.sceneObject().position() - eye.position(), eye.forward());
}

// Whether a is over b.
bool Over(const Canvas& a, const Canvas& b) {
  if (a.inWorld() != b.inWorld()) return !a.inWorld();
  if (a.inWorld()) return Depth(a) < Depth(b);
  return a.sortingOrder() > b.sortingOrder();
}

}  // namespace

void Canvas::BindFields(TemplateFields& fields) {
  fields("sortingOrder", sortingOrder_);
  fields("inWorld", inWorld_);
}

bool Canvas::ScreenPointToWorld(Vec2 screenPoint, Vec3& world) const {
  const SceneObject& object = sceneObject();
  if (!inWorld_) {
    world = {screenPoint.x, screenPoint.y, object.position().z};
    return true;
  }
  const Camera* camera = Camera::WorldCamera();
  if (!camera) return false;
  const Ray ray = camera->ScreenRay(screenPoint);
  const Vec3 normal = object.forward();
  const float facing = Vec3::Dot(ray.direction, normal);
  if (std::abs(facing) < 1e-6f) return false;
  const float distance = Vec3::Dot(object.position() - ray.origin, normal) / facing;
  if (distance < 0.0f) return false;
  world = ray.GetPoint(distance);
  return true;
}

bool Canvas::WorldToScreenPoint(Vec3 world, Vec2& screenPoint) const {
  if (!inWorld_) {
    screenPoint = {world.x, world.y};
    return true;
  }
  const Camera* camera = Camera::WorldCamera();
  if (!camera) return false;
  const Vec3 screen = camera->WorldToScreen(world);
  if (screen.z < camera->nearPlane()) return false;
  screenPoint = {screen.x, screen.y};
  return true;
}

const Canvas* Canvas::Around(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->parent()) {
    if (const Canvas* canvas = o->GetComponent<Canvas>(); canvas && canvas->enabled()) return canvas;
  }
  return nullptr;
}

void Canvas::OnActivated() { Enabled().emplace_back(this); }

void Canvas::OnDeactivated() {
  std::erase_if(Enabled(), [this](const Ref<Canvas>& c) { return !c.IsAlive() || c.Get() == this; });
}

void Canvas::Topmost(std::vector<Canvas*>& out) {
  out.clear();
  auto& enabled = Enabled();
  // A scene reset drops objects without callbacks; forget those canvases here.
  std::erase_if(enabled, [](const Ref<Canvas>& c) { return !c.IsAlive(); });
  // Insertion, stable and without allocation, over the few canvases there are.
  for (auto it = enabled.rbegin(); it != enabled.rend(); ++it) {
    Canvas* canvas = it->Get();
    auto at = out.end();
    while (at != out.begin() && Over(*canvas, **(at - 1))) --at;
    out.insert(at, canvas);
  }
}

void Canvas::ClearRegistry() { Enabled().clear(); }

}  // namespace engine
