/*
 * Carries objects along splines by stepping a fraction of the curve's length. Activation adds a
 * follower to a shared list; UpdateAll walks it and calls Advance, which changes percent_, lets
 * Place move the object and then raises endReached. Deactivation empties the follower's slot
 * instead of erasing it, so a walk in progress keeps its indices.
 */
#include "engine/anim/SplineFollower.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/math/Quat.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace engine {
namespace {
const ComponentRegistrar<SplineFollower> registerSplineFollower;

// Followers that are enabled; a follower disabled during the walk leaves an empty slot, swept after it.
// Handles, so that one freed without being disabled (a scene reset) is skipped, never called.
std::vector<Ref<SplineFollower>>& Enabled() {
  static std::vector<Ref<SplineFollower>> followers;
  return followers;
}
}  // namespace

void SplineFollower::SetSpline(Spline* spline) {
  spline_ = spline;
  atEnd_ = false;
  Place();
}

void SplineFollower::SetPercent(double percent) {
  percent_ = std::clamp(percent, 0.0, 1.0);
  atEnd_ = false;
  Place();
}

float SplineFollower::distance() const {
  const Spline* spline = spline_.Get();
  return spline ? static_cast<float>(percent_ * spline->length()) : 0.0f;
}

void SplineFollower::Place() const {
  const Spline* spline = spline_.Get();
  if (!spline) return;
  const float along = static_cast<float>(percent_ * spline->length());
  sceneObject().SetPosition(spline->PointAtDistance(along));
  if (!applyRotation_) return;
  Vec3 direction = spline->DirectionAtDistance(along);
  if (followSpeed_ < 0.0f) direction = direction * -1.0f;
  // A zero direction gives nothing to face, so the object keeps its rotation.
  if (direction.SqrMagnitude() > 0.0f) sceneObject().SetRotation(Quat::FacingRotation(direction));
}

void SplineFollower::Advance(float frameDelta) {
  const Spline* spline = spline_.Get();
  if (!spline || !follow_ || frameDelta <= 0.0f || followSpeed_ == 0.0f) return;
  const float length = spline->length();
  if (length <= 0.0f) return;
  const bool forward = followSpeed_ > 0.0f;
  const double end = forward ? 1.0 : 0.0;
  // Keeps a stopped follower from arriving again each frame. Reversing the speed makes the other
  // end the target, so it then moves off without a reset.
  if (atEnd_ && wrapMode_ == SplineWrapMode::Stop && percent_ == end) return;
  // At speed 5 on a length of 20, a frame of 0.1 seconds adds 0.025.
  percent_ += static_cast<double>(followSpeed_) * frameDelta / length;
  bool arrived = false;
  if (forward ? percent_ >= 1.0 : percent_ <= 0.0) {
    arrived = true;
    if (wrapMode_ == SplineWrapMode::Loop) {
      // Carries the overshoot into the next lap: 1.03 becomes 0.03, and running backwards -0.2
      // becomes 0.8.
      percent_ -= std::floor(percent_);
    } else {
      percent_ = end;
    }
  }
  Place();
  if (arrived) {
    // Set before the event, so that a handler calling SetPercent or SetSpline can clear it and
    // have that last.
    atEnd_ = true;
    endReached.Invoke();
  }
}

void SplineFollower::UpdateAll() {
  auto& followers = Enabled();
  const float frameDelta = Time::frameDelta();
  // Followers activated during the walk lie past this count and first move next frame. Indexing is
  // needed because adding one may reallocate the list.
  const std::size_t count = followers.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (SplineFollower* follower = followers[i].Get()) follower->Advance(frameDelta);
  }
  std::erase_if(followers, [](const Ref<SplineFollower>& follower) { return !follower; });
}

void SplineFollower::ResetAll() { Enabled().clear(); }

void SplineFollower::OnActivated() { Enabled().emplace_back(this); }

void SplineFollower::OnDeactivated() {
  for (Ref<SplineFollower>& follower : Enabled()) {
    if (follower.Get() == this) follower.Reset();
  }
}

void SplineFollower::BindFields(TemplateFields& fields) {
  fields("spline", spline_);
  fields("followSpeed", followSpeed_);
  fields("wrapMode", wrapMode_);
  fields("follow", follow_);
  fields("applyRotation", applyRotation_);
  fields("percent", percent_);
  // Only the range is enforced here; the object is not placed on the curve until a setter or a
  // moving Advance calls Place.
  percent_ = std::clamp(percent_, 0.0, 1.0);
}

}  // namespace engine
