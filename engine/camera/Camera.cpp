/*
 * Picks the camera that draws the world and converts between world points, screen pixels and rays.
 * Activation and deactivation keep a shared list of enabled cameras, which WorldCamera searches.
 * Both conversions pass through camera space and a range of -1 to 1 across the screen, scaled by
 * HalfExtent, so one has to change with the other.
 */
#include "engine/camera/Camera.h"

#include <cmath>

#include "engine/camera/Screen.h"
#include "engine/math/MathFunctions.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EnabledList.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {
const ComponentRegistrar<Camera> registerCamera;

EnabledList<Camera>& Enabled() {
  static EnabledList<Camera> cameras;
  return cameras;
}

}  // namespace

void Camera::OnActivated() { Enabled().Add(*this); }

void Camera::OnDeactivated() { Enabled().Remove(*this); }

Camera* Camera::WorldCamera() {
  Camera* best = nullptr;
  for (const Ref<Camera>& entry : Enabled().Live()) {
    Camera* camera = entry.Get();
    if (camera->target()) continue;
    // Strictly lower, so of equal orders the first in the list stays.
    if (!best || camera->drawOrder() < best->drawOrder()) best = camera;
  }
  return best;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Vec2 Camera::HalfExtent() const {
  // At the default 60 degrees the half height is tan 30°, about 0.577; on a 1080 by 1920 screen
  // the half width is then 0.577 × 0.5625, about 0.325.
  const float halfHeight = orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * 0.5f * math::Deg2Rad);
  return {halfHeight * aspect(), halfHeight};
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  const SceneObject& object = sceneObject();
  const Vec3 view = object.rotation().Inverse() * (world - object.position());
  const Vec2 half = HalfExtent();
  // Perspective divides by the depth; a point in the camera's plane has no screen place.
  const float scale = orthographic_ ? 1.0f : (view.z != 0.0f ? view.z : math::Infinity);
  // An infinite scale makes this 0, so a point in the camera's plane maps to the screen's centre
  // with z 0.
  const float ndcX = view.x / (half.x * scale);
  const float ndcY = view.y / (half.y * scale);
  return {(ndcX * 0.5f + 0.5f) * static_cast<float>(pixelWidth()),
          (ndcY * 0.5f + 0.5f) * static_cast<float>(pixelHeight()), view.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  const SceneObject& object = sceneObject();
  const float ndcX = screen.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f;
  const float ndcY = screen.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f;
  const Vec2 half = HalfExtent();
  const float scale = orthographic_ ? 1.0f : screen.z;
  const Vec3 view{ndcX * half.x * scale, ndcY * half.y * scale, screen.z};
  return object.position() + object.rotation() * view;
}

Ray Camera::ScreenRay(Vec2 screen) const {
  const Vec3 origin = ScreenToWorld({screen.x, screen.y, nearPlane_});
  if (orthographic_) return Ray(origin, sceneObject().forward());
  // Perspective rays fan out from the camera's position, so the direction is the offset from there
  // to the near-plane point.
  return Ray(origin, origin - sceneObject().position());
}

}  // namespace engine
