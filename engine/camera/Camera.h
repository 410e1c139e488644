#pragma once
// A camera on its scene object: it looks along the object's forward (+z) with the object's up, through a
// perspective (vertical field of view in degrees) or orthographic (half the view's height in world units)
// projection, onto the whole screen. Screen points are pixels from the bottom left; their z is the depth
// in world units along the camera's forward.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/ClearMode.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Ray.h"
#include "engine/render/PictureTarget.h"
#include "engine/render/ShapeDraws.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
 public:
  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  float nearPlane() const { return nearPlane_; }
  void SetNearPlane(float distance) { nearPlane_ = distance; }
  float farPlane() const { return farPlane_; }
  void SetFarPlane(float distance) { farPlane_ = distance; }
  ClearMode clearMode() const { return clearMode_; }
  void SetClearMode(ClearMode flags) { clearMode_ = flags; }
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }

  // Cameras draw from the lowest order up.
  int drawOrder() const { return drawOrder_; }
  void SetDrawOrder(int order) { drawOrder_ = order; }
  // The layers whose shapes it draws, one bit per layer.
  std::int32_t drawLayers() const { return drawLayers_; }
  void SetDrawLayers(std::int32_t mask) { drawLayers_ = mask; }
  // Where it draws: the screen while none.
  const std::shared_ptr<PictureTarget>& target() const { return target_; }
  void SetTarget(std::shared_ptr<PictureTarget> target) { target_ = std::move(target); }
  // Whether the display settings' render scale applies to what it draws; off, it draws at full size.
  bool followsRenderScale() const { return followsRenderScale_; }
  void SetFollowsRenderScale(bool follows) { followsRenderScale_ = follows; }
  // While set, every shape it draws takes the flat colour of this shader (an asset name) instead of its
  // own, shapes grouped by the tag.
  const std::string& flatShader() const { return flatShader_; }
  const std::string& flatShaderTag() const { return flatShaderTag_; }
  void SetFlatShading(std::string shader, std::string tag) {
    flatShader_ = std::move(shader);
    flatShaderTag_ = std::move(tag);
  }
  // Extra draws run after its opaque shapes, before any screen effect, in the order attached.
  void AttachDraws(std::shared_ptr<ShapeDraws> list) { extraDraws_.push_back(std::move(list)); }
  void DetachDraws() { extraDraws_.clear(); }
  const std::vector<std::shared_ptr<ShapeDraws>>& extraDraws() const { return extraDraws_; }

  // The camera the world is drawn through: of the enabled cameras on active objects that draw to the
  // screen, the one with the lowest draw order (of equal orders the one enabled first); null when there is
  // none.
  static Camera* WorldCamera();

  // The screen's size, which the camera fills.
  int pixelWidth() const;
  int pixelHeight() const;
  // Width over height.
  float aspect() const;

  Vec3 WorldToScreen(Vec3 world) const;
  // The world point seen at screen (x, y) at depth z.
  Vec3 ScreenToWorld(Vec3 screen) const;
  // The ray from the near plane through the screen point: from the camera's position through the point
  // in perspective, along the camera's forward in orthographic.
  Ray ScreenRay(Vec2 screen) const;

 protected:
  void OnActivated() override;
  void OnDeactivated() override;

 private:
  // Half the view's width and height at depth 1 (perspective) or at any depth (orthographic).
  Vec2 HalfExtent() const;

  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
  float fieldOfView_ = 60.0f;
  float nearPlane_ = 0.3f;
  float farPlane_ = 1000.0f;
  ClearMode clearMode_ = ClearMode::Sky;
  Color backgroundColor_{0.19f, 0.3f, 0.47f, 1.0f};
  int drawOrder_ = 0;
  std::int32_t drawLayers_ = ~std::int32_t{0};
  std::shared_ptr<PictureTarget> target_;
  bool followsRenderScale_ = false;
  std::string flatShader_;
  std::string flatShaderTag_;
  std::vector<std::shared_ptr<ShapeDraws>> extraDraws_;
};

}  // namespace engine
