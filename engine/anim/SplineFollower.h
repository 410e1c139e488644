#pragma once
// Moves its scene object along an assigned spline at a set speed (world units a second) on scaled game
// time, in the frame's tween phase. The position on the curve is a fraction of its length, 0 at the
// start and 1 at the end. At the end the follower stops there (Stop) or starts over (Loop) and raises
// `endReached`: once per arrival when stopping, once per lap when looping. A negative speed runs
// backwards, its end being the start. Without a spline, or with `follow` off, nothing moves.

#include <cstddef>

#include "engine/anim/Spline.h"
#include "engine/core/Delegate.h"
#include "engine/core/EnumTable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class TemplateFields;

TIDEWELL_ENUM(SplineWrapMode, int, Stop, Loop)

class SplineFollower : public Component {
 public:
  Spline* spline() const { return spline_.Get(); }
  // Takes the curve (null drops it) and places the object at the current position on it.
  void SetSpline(Spline* spline);
  float followSpeed() const { return followSpeed_; }
  void SetFollowSpeed(float speed) { followSpeed_ = speed; }
  SplineWrapMode wrapMode() const { return wrapMode_; }
  void SetWrapMode(SplineWrapMode mode) { wrapMode_ = mode; }
  bool follow() const { return follow_; }
  void SetFollow(bool follow) { follow_ = follow; }
  // Whether the object also turns to face along the curve.
  bool applyRotation() const { return applyRotation_; }
  void SetApplyRotation(bool apply) { applyRotation_ = apply; }

  double percent() const { return percent_; }
  // Moves to that fraction of the curve (clamped to 0..1) and may reach the end again.
  void SetPercent(double percent);
  // Distance from the start in world units; 0 without a spline.
  float distance() const;

  Event<> endReached;

  // Moves by one frame time; the tween phase calls it with the scaled frame time.
  void Advance(float frameDelta);

  // Tween phase: every active, enabled follower advances, in the order they were enabled.
  static void UpdateAll();
  // Forgets every follower; for tests.
  static void ResetAll();

  // Template fields: "spline", "followSpeed", "wrapMode", "follow", "applyRotation", "percent".
  void BindFields(TemplateFields& fields);

 protected:
  void OnActivated() override;
  void OnDeactivated() override;

 private:
  void Place() const;

  Ref<Spline> spline_;
  float followSpeed_ = 1.0f;
  SplineWrapMode wrapMode_ = SplineWrapMode::Stop;
  bool follow_ = true;
  bool applyRotation_ = true;
  double percent_ = 0.0;
  bool atEnd_ = false;
};

}  // namespace engine
