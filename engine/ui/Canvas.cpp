/*
 * Keeps the enabled canvases in one shared list, orders them topmost first on request, and
 * converts points between the screen and a canvas. Activation adds a canvas to the list and
 * deactivation removes it. The order is rebuilt on each request, so a new sorting order or a moved
 * camera needs no notice. Screen canvases treat screen pixels as world x and y, which makes their
 * conversions plain copies; world canvases go through the world camera and can fail.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/math/MathFunctions.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EnabledList.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"

namespace engine {
namespace {

const ComponentRegistrar<Canvas> registerCanvas;

EnabledList<Canvas>& Enabled() {
  static EnabledList<Canvas> canvases;
  return canvases;
}

// How far in front of the world camera a world canvas lies.
float Depth(const Canvas& canvas, const Camera* camera) {
  // Without a camera the world canvases all tie at infinity, and a tie leaves the later enabled
  // one on top.
  if (!camera) return math::Infinity;
  const SceneObject& eye = camera->sceneObject();
  // Measured along the view direction, not as straight distance: a canvas 3 to the side and 4
  // ahead has depth 4, not 5.
  return Vec3::Dot(canvas.sceneObject().position() - eye.position(), eye.forward());
}

// Whether a, at its depth, is over b at its.
bool Over(const Canvas& a, float depthA, const Canvas& b, float depthB) {
  if (a.inWorld() != b.inWorld()) return !a.inWorld();
  if (a.inWorld()) return depthA < depthB;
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
  // A ray almost parallel to the plane has no usable meeting point, and the division below would
  // blow up.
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
  // Rejects points behind the camera as well as those closer than its near plane.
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

void Canvas::OnActivated() { Enabled().Add(*this); }

void Canvas::OnDeactivated() { Enabled().Remove(*this); }

void Canvas::Topmost(std::vector<Canvas*>& out) {
  out.clear();
  const auto& enabled = Enabled().Live();
  // Insertion, stable and without allocation once the lists have grown; each world canvas's depth is
  // taken once, beside it.
  static std::vector<float> depths;
  depths.clear();
  const Camera* camera = Camera::WorldCamera();
  // Runs from the last enabled back and moves a canvas up only when it is strictly over its
  // neighbour. Orders 0, 5, 5, enabled in that sequence, come out as third, second, first.
  for (auto it = enabled.rbegin(); it != enabled.rend(); ++it) {
    Canvas* canvas = it->Get();
    const float depth = canvas->inWorld() ? Depth(*canvas, camera) : 0.0f;
    std::size_t at = out.size();
    while (at > 0 && Over(*canvas, depth, *out[at - 1], depths[at - 1])) --at;
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), canvas);
    // Goes in at the canvas's own index, so that depths[i] belongs to out[i].
    depths.insert(depths.begin() + static_cast<std::ptrdiff_t>(at), depth);
  }
}

void Canvas::ClearRegistry() { Enabled().Clear(); }

}  // namespace engine
