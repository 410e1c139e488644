/*
 * Keeps the camera at a set distance behind a follow point, along its own viewing direction. Init
 * applies the configured view, records the base values and starts a routine that watches the
 * screen shape. Each LogicUpdate first lets input move the follow point or turn the camera, then
 * advances a scripted zoom, and lastly places the camera from the results. Zoom factors multiply
 * the recorded base values instead of replacing them, so repeated scaling does not accumulate.
 * Bounds are applied when a drag or glide moves the follow point.
 */
#include "framework/camera/CameraMgr.h"

#include <cmath>

#include "engine/camera/Screen.h"
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/MathFunctions.h"
#include "engine/math/SmoothDamp.h"
#include "engine/routine/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/TextureImage.h"
#include "framework/util/Util.h"

namespace Pebblekit {

using engine::Vec2;
using engine::Vec3;

namespace {

const engine::ComponentRegistrar<CameraMgr> registerCameraMgr;

constexpr float kRadToDeg = 57.29578f;
// A glide in world units per second ends below this speed, since damping alone would only creep
// towards zero.
constexpr float kGlideStopSpeed = 0.1f;
constexpr float kFollowSnapDistance = 0.01f;
constexpr float kZoomSnap = 0.01f;
constexpr float kClosestDistance = 6.0f;
constexpr float kAspectInterval = 1.0f;

// Single-precision trigonometry rounded from double, as the engine's float maths gives it.
float Tan(float radians) { return static_cast<float>(std::tan(static_cast<double>(radians))); }
float Atan(float value) { return static_cast<float>(std::atan(static_cast<double>(value))); }

float ScreenRatio() {
  // Both sides are converted before dividing, as whole numbers would cut 1920 / 1080 down to 1
  // instead of about 1.7778.
  return static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
}

Vec3 ClampEach(Vec3 value, Vec3 low, Vec3 high) {
  return {engine::math::Clamp(value.x, low.x, high.x), engine::math::Clamp(value.y, low.y, high.y),
          engine::math::Clamp(value.z, low.z, high.z)};
}

}  // namespace

// Gives null once the camera is gone. The per-frame steps dereference the result unchecked and
// rely on LogicUpdate having tested mCamera first.
engine::SceneObject* CameraMgr::mCameraTrans() const {
  engine::Camera* camera = mCamera.Get();
  return camera ? &camera->sceneObject() : nullptr;
}

void CameraMgr::mBackGround(const engine::Texture* texture) {
  if (!texture) return;
  if (engine::Camera* camera = mCamera.Get()) camera->SetClearMode(engine::ClearMode::DepthOnly);
  engine::TextureImage* picture = sceneObject().FindComponentBelow<engine::TextureImage>();
  if (!picture) {
    engine::Log::Warning("CameraMgr: no raw image under " + sceneObject().name() + " to show the background " +
                         texture->name);
    return;
  }
  picture->SetTexture(texture);
}

void CameraMgr::mBackGroundColor(engine::Color color) {
  engine::Camera* camera = mCamera.Get();
  if (!camera) return;
  camera->SetClearMode(engine::ClearMode::Colour);
  camera->SetBackgroundColor(color);
}

// Binds the configured values only. The born and base values are left out because Init derives
// them from these.
void CameraMgr::BindFields(engine::TemplateFields& fields) {
  fields("mCtrlMode", mCtrlMode);
  fields("mIsFixedWidth", mIsFixedWidth);
  fields("mSceneUICamera", mSceneUICamera);
  fields("mCamera", mCamera);
  fields("mCameraFollow", mCameraFollow);
  fields("mOrthographic", mOrthographic);
  fields("mOrthographicSize", mOrthographicSize);
  fields("mFieldOfView", mFieldOfView);
  fields("mCameraTargetPos", mCameraTargetPos);
  fields("mCameraDis", mCameraDis);
  fields("mCameraEuler", mCameraEuler);
  fields("mIsScopeRotated", mIsScopeRotated);
  fields("CameraHighest", CameraHighest);
  fields("CameraLowest", CameraLowest);
  fields("mMoveSensitive", mMoveSensitive);
  fields("mRotateSensitive", mRotateSensitive);
  fields("mDampTime", mDampTime);
  fields("mFollowDelay", mFollowDelay);
  fields("_mBackGround", _mBackGround);
  fields("_mBackGroundColor", _mBackGroundColor);
  fields("mStandardRatio", mStandardRatio);
}

void CameraMgr::Init() {
  engine::Camera* camera = mCamera.Get();
  if (!camera) {
    engine::Log::Error("CameraMgr Init without a main camera");
    return;
  }
  // Projection values are pushed to the cameras first, because the lines below read the base size
  // and field of view back from the main camera.
  FixCamera();
  mBornedCameraFollow = mCameraFollow;
  mOrthographic = camera->orthographic();
  mOrthographicSize = camera->orthographicSize();
  CameraBornPos = mCameraTargetPos;
  mCameraBornDis = mCameraBaseDis = mCameraDis;
  mCameraBaseOrth = camera->orthographicSize();
  mCameraBaseFov = camera->fieldOfView();
  DefaultSetBG();
  // LogicUpdate does nothing until this is set, so an Init that found no camera leaves the whole
  // per-frame path idle.
  mInited = true;
  StartRoutine(AspectRoutine());
  engine::Log::Info(engine::Culture::Format("CameraMgr init ratio {0} {1}/{2}", ScreenRatio(),
                                            engine::Screen::height(), engine::Screen::width()));
}

engine::Routine CameraMgr::AspectRoutine() {
  while (true) {
    // An unchanged ratio returns at once, which keeps the polling cheap. mLastRatio starts at 0,
    // so the first pass performs a fit.
    RefreshRatio(false);
    co_await engine::WaitSeconds{kAspectInterval};
  }
}

// With no predicate set, control is allowed.
bool CameraMgr::CanCtrl() const { return !mCanCtrl || mCanCtrl(); }

void CameraMgr::FixCamera() {
  engine::Camera* camera = mCamera.Get();
  if (!camera) return;
  for (engine::Camera* each : {camera, mSceneUICamera.Get()}) {
    if (!each) continue;
    each->SetOrthographic(mOrthographic);
    each->SetFieldOfView(mFieldOfView);
    each->SetOrthographicSize(mOrthographicSize);
  }
  engine::SceneObject& cameraObject = camera->sceneObject();
  // The order matters from here: the follow point and the angles must be in place before the
  // camera's position is worked out from them. With the follow point at the origin, a forward of
  // (0, -1, 0) and a distance of 20, the camera lands at (0, 20, 0).
  if (engine::SceneObject* follow = mCameraFollow.Get()) follow->SetLocalPosition(mCameraTargetPos);
  cameraObject.SetEulerAngles(mCameraEuler);
  mCameraBaseDis = mCameraDis;
  if (const engine::SceneObject* follow = mCameraFollow.Get()) {
    cameraObject.SetPosition(follow->position() - cameraObject.forward() * mCameraDis);
  }
}

void CameraMgr::DefaultSetBG() {
  if (!_mBackGround.empty()) {
    mBackGround(&_mBackGround);
  } else {
    mBackGroundColor(_mBackGroundColor);
  }
}

// Changes the current size on both cameras but not the base. The next fit computes from
// mCameraBaseOrth again, so a size meant to outlast it goes through ResetBaseOrth.
void CameraMgr::ResetOrth(float orth) {
  mOrthographicSize = orth;
  for (engine::Camera* each : {mCamera.Get(), mSceneUICamera.Get()}) {
    if (each) each->SetOrthographicSize(orth);
  }
}

void CameraMgr::ResetBaseOrth(float orth) {
  ResetOrth(orth);
  mCameraBaseOrth = orth;
}

// Like ResetOrth, this leaves the base value alone, and a later perspective fit starts again from
// mCameraBaseFov.
void CameraMgr::ResetFov(float fov) {
  mFieldOfView = fov;
  for (engine::Camera* each : {mCamera.Get(), mSceneUICamera.Get()}) {
    if (each) each->SetFieldOfView(fov);
  }
}

void CameraMgr::RefreshRatio(bool isForce) {
  const float ratio = ScreenRatio();
  // Exact comparison works because the same screen size gives the same quotient. Callers that
  // changed a scale factor pass isForce, as the ratio alone would not reveal their change.
  if (ratio == mLastRatio && !isForce) return;
  mLastRatio = ratio;
  // Only screens taller than the standard are adjusted. A 16:9 portrait screen has a ratio of
  // about 1.7778, just under the default 1.778667, and keeps its base view.
  const bool widen = mIsFixedWidth && ratio > mStandardRatio;
  if (mOrthographic) {
    float size = mCameraBaseOrth * mCameraStaticOrthScale * mCameraOrthScale;
    // The size is half the visible height, so it must grow with the ratio to hold the width. A
    // base of 8 at ratio 2 becomes about 9.0, and the half width stays near 4.5.
    if (widen) size = size * ratio / mStandardRatio;
    if (size != mOrthographicSize) ResetOrth(size);
  } else {
    float fov = mCameraBaseFov;
    // Visible height follows the tangent of half the angle, so the tangent is scaled and not the
    // angle itself. A base of 60 degrees at ratio 2 becomes about 66 degrees.
    if (widen) fov = 2.0f * Atan(ratio / mStandardRatio * Tan(fov * 0.5f * engine::math::Deg2Rad)) * kRadToDeg;
    if (fov != mFieldOfView) ResetFov(fov);
  }
}

void CameraMgr::ScaleScene(float multi) {
  if (multi == mCameraScale) return;
  mCameraScale = multi;
  if (mOrthographic) {
    mCameraOrthScale = multi;
    RefreshRatio(true);
  } else {
    // Storing the factor is enough in perspective, because FollowStep reads it through
    // EffectiveDis. The orthographic branch has to force a fit to take effect.
    mCameraDisScale = multi;
  }
}

void CameraMgr::ScaleByOrth(float multi) {
  mCameraOrthScale = multi;
  RefreshRatio(true);
}

void CameraMgr::ScaleByDis(float multi) { mCameraDisScale = multi; }

void CameraMgr::ScaleStaticScene(float multi) {
  if (multi == mCameraStaticScale) return;
  mCameraStaticScale = multi;
  if (mOrthographic) {
    ScaleStaticByOrth(multi);
  } else {
    ScaleStaticByDis(multi);
  }
}

void CameraMgr::ScaleStaticByOrth(float multi) {
  mCameraStaticOrthScale = multi;
  RefreshRatio(true);
}

void CameraMgr::ScaleStaticByDis(float multi) { mCameraStaticDisScale = multi; }

// Nothing zooms here: ScriptedZoomStep moves the scale to the target over the following frames.
// The same time also becomes the camera's follow delay, so zoom and pursuit share one pace, and it
// stays in force afterwards.
void CameraMgr::ScaleStaticSceneByDelay(float multi, float delayTime) {
  mScaleStaticTarget = multi;
  mDelayTime = delayTime;
  mFollowDelay = delayTime;
}

// The base has to change too, since FollowStep overwrites mCameraDis from it every frame. Scale
// factors still apply: 20 with a distance scale of 1.5 gives an effective 30.
void CameraMgr::ForceSetDis(float dis) { mCameraDis = mCameraBornDis = mCameraBaseDis = dis; }

void CameraMgr::SetCameraFollow(engine::SceneObject* follow) { mCameraFollow = follow; }

void CameraMgr::ResetFollow() { mCameraFollow = mBornedCameraFollow; }

void CameraMgr::ResetPos() {
  engine::Log::Info("CamraMgr ResetPos");
  // This moves the current follow point, which may differ from the one recorded at Init. The
  // camera catches up in FollowStep.
  if (engine::SceneObject* follow = mCameraFollow.Get()) follow->SetLocalPosition(CameraBornPos);
}

// The position is taken without clamping; bounds next apply when a drag or glide moves the point.
void CameraMgr::ChangePos(Vec3 pos, bool isLocal) {
  engine::Log::Info("CamraMgr ChangePos");
  engine::SceneObject* follow = mCameraFollow.Get();
  if (!follow) return;
  if (isLocal) {
    follow->SetLocalPosition(pos);
  } else {
    follow->SetPosition(pos);
  }
}

void CameraMgr::LookCamera(engine::SceneObject& obj) const {
  const engine::SceneObject* camera = mCameraTrans();
  if (!camera) return;
  Util::UpLookRotationByDir(obj, camera->up(), camera->forward(), true);
}

Vec3 CameraMgr::PosOfDis(float dis) const {
  const engine::SceneObject* camera = mCameraTrans();
  return camera ? camera->position() + camera->forward() * dis : Vec3{};
}

Vec3 CameraMgr::ScreenToWorldPoint(float x, float y) const {
  const engine::Camera* camera = mCamera.Get();
  // The depth is the unscaled base distance, so with distance factors of 1 and the camera settled,
  // the result lies on the plane through the follow point.
  return camera ? camera->ScreenToWorld({x, y, mCameraBaseDis}) : Vec3{};
}

void CameraMgr::Shake(float secs, float strength) {
  if (engine::SceneObject* follow = mCameraFollow.Get()) {
    // The follow point is shaken rather than the camera, whose position FollowStep rewrites every
    // frame.
    engine::Tweens::ShakePosition(*follow, secs, strength, 10, 90.0f, true);
  }
}

// True while the follow point is more than closeDis below the upper bound on the mode's single
// axis. With an upper z of 30 and closeDis 6, a z of 20 gives true and 25 gives false. Modes
// without a single pan axis give false.
bool CameraMgr::ClosestLast(float closeDis) const {
  const engine::SceneObject* follow = mCameraFollow.Get();
  if (!follow) return false;
  const Vec3 local = follow->localPosition();
  switch (mCtrlMode) {
    case CtrlMode::X:
      return CameraHighest.x - local.x > closeDis;
    case CtrlMode::Y:
      return CameraHighest.y - local.y > closeDis;
    case CtrlMode::Z:
      return CameraHighest.z - local.z > closeDis;
    default:
      return false;
  }
}

void CameraMgr::UpdateCloset(bool force) {
  const bool closest = ClosestLast(kClosestDistance);
  if (IsClosest != closest || force) IsClosest = closest;
}

void CameraMgr::SetParkBounds(std::span<const Vec3> highest, std::span<const Vec3> lowest, int parkIndex) {
  // Parks count from 1, so park 1 reads entry 0. The signed type lets park 0 become -1 and be
  // rejected instead of wrapping to a huge index.
  const std::ptrdiff_t entry = static_cast<std::ptrdiff_t>(parkIndex) - 1;
  if (entry < 0 || entry >= std::ssize(highest) || entry >= std::ssize(lowest)) {
    engine::Log::Error(engine::Culture::Format("CameraMgr no camera bounds for park {0} ({1} upper, {2} lower)",
                                               parkIndex, highest.size(), lowest.size()));
    return;
  }
  CameraHighest = highest[static_cast<std::size_t>(entry)];
  CameraLowest = lowest[static_cast<std::size_t>(entry)];
}

void CameraMgr::LogicUpdate() {
  if (!mInited || !mCamera) return;
  const bool rotating = mCtrlMode == CtrlMode::RotationFree || mCtrlMode == CtrlMode::RotationY;
  if (rotating) {
    RotationStep();
  } else if (mCtrlMode != CtrlMode::None) {
    MoveStep();
  }
  ScriptedZoomStep();
  // Placement comes last so that it uses this frame's follow point, angles and zoom. Damping is
  // off in the rotation modes, because a lagging position would let the follow point drift from
  // the view's centre while turning.
  FollowStep(!rotating);
}

void CameraMgr::MoveStep() {
  UpdateCloset(false);
  if (CanCtrl()) {
    const Vec2 pointer = engine::Input::PointerPosition();
    // Restarting from the press point makes the first displacement zero; otherwise the view would
    // jump by the distance from the previous drag's end.
    if (engine::Input::PointerDown()) mLastMousePos = pointer;
    if (engine::Input::PointerHeld()) {
      const float width = static_cast<float>(engine::Screen::width());
      // Both axes are divided by the width, so equal finger travel counts equally in either
      // direction. With sensitivity 10 on a 1080 wide screen, 108 pixels become 1 unit, negated
      // below so that the scene follows the finger.
      const Vec2 d{(pointer.x - mLastMousePos.x) / width, (pointer.y - mLastMousePos.y) / width};
      // The displacement itself: a velocity times the frame time would be 0/0 at a time scale of 0.
      MoveCameraFollow(-d.x * mMoveSensitive, -d.y * mMoveSensitive);
      mLastMousePos = pointer;
    }
    // The glide takes its speed from the last held frame. A pointer kept still has set that to 0,
    // so releasing after a pause does not glide.
    if (engine::Input::PointerUp()) mAutoMove = true;
  }
  if (mAutoMove) {
    mMoveSpeed = engine::SmoothDamp(mMoveSpeed, 0.0f, mRefAutoMoveVelocity, mDampTime, engine::Time::frameDelta());
    if (mMoveSpeed < kGlideStopSpeed) {
      mAutoMove = false;
    } else {
      ChangeCamera();
    }
  }
}

void CameraMgr::MoveCameraFollow(float dx, float dy) {
  const engine::SceneObject& camera = *mCameraTrans();
  Vec3 right = camera.right();
  Vec3 forward = camera.forward();
  // Flattening keeps the pan level however far the camera is tilted. The vectors are not stretched
  // back to unit length, so at a pitch of 60 degrees a dy of 1 moves the point 0.5 along the
  // ground.
  right.y = 0.0f;
  forward.y = 0.0f;
  Vec3 v;
  switch (mCtrlMode) {
    case CtrlMode::PlaneXZ:
      v = right * dx + forward * dy;
      break;
    case CtrlMode::X:
      v = right * dx;
      break;
    case CtrlMode::Y:
      v = Vec3::Up() * dy;
      break;
    case CtrlMode::Z:
      v = forward * dy;
      break;
    case CtrlMode::PlaneXY:
      v = right * dx + Vec3::Up() * dy;
      break;
    default:
      break;
  }
  // The direction is kept for ChangeCamera, which continues along it after release. MoveFollowBy
  // also reads it, so it must be set before that call.
  mMoveDir = v.Normalized();
  // The glide starts from the drag's speed; with no time passing there is no speed to glide on.
  const float frameTime = engine::Time::frameDelta();
  mMoveSpeed = frameTime > 0.0f ? v.Magnitude() / frameTime : 0.0f;
  MoveFollowBy(v);
}

// The speed is turned back into a distance for this frame: 10 units per second over 0.02 seconds
// moves the point 0.2 units.
void CameraMgr::ChangeCamera() { MoveFollowBy(mMoveDir * (mMoveSpeed * engine::Time::frameDelta())); }

void CameraMgr::MoveFollowBy(Vec3 displacement) {
  engine::SceneObject* follow = mCameraFollow.Get();
  if (!follow || mMoveDir == Vec3::Zero()) return;
  follow->SetPosition(follow->position() + displacement);
  if (mIsScopeRotated) {
    // Clamping each axis separately lets the point slide along a bound. At x 9.5 with an upper
    // bound of 10, a move of (1, 0, 1) stops x at 10 and still advances z.
    follow->SetLocalPosition(ClampEach(follow->localPosition(), CameraLowest, CameraHighest));
  } else {
    follow->SetPosition(ClampEach(follow->position(), CameraLowest, CameraHighest));
  }
}

void CameraMgr::RotationStep() {
  if (!CanCtrl()) return;
  const Vec2 pointer = engine::Input::PointerPosition();
  if (engine::Input::PointerDown()) mLastMousePos = pointer;
  if (!engine::Input::PointerHeld()) return;
  const float width = static_cast<float>(engine::Screen::width());
  const float yaw = mRotateSensitive * (pointer.x - mLastMousePos.x) / width;
  const float pitch = -mRotateSensitive * (pointer.y - mLastMousePos.y) / width;
  mLastMousePos = pointer;
  engine::SceneObject& camera = *mCameraTrans();
  if (mCtrlMode == CtrlMode::RotationFree) {
    // Multiplying on the right turns the camera about its own axes, so the drag stays relative to
    // the current view.
    camera.SetRotation(camera.rotation() * engine::Quat::Euler(pitch, yaw, 0.0f));
  } else {
    // Adding 360 before the remainder keeps small negative turns positive: an angle of 10 with a
    // yaw of -30 gives 340. Pitch comes from the stored angles and roll is held at 0.
    camera.SetEulerAngles({mCameraEuler.x, std::fmod(yaw + camera.eulerAngles().y + 360.0f, 360.0f), 0.0f});
  }
}

void CameraMgr::ScriptedZoomStep() {
  // The scale is drawn to mScaleStaticTarget whenever the two differ, whichever method changed it.
  if (mCameraStaticScale == mScaleStaticTarget) return;
  float a = engine::SmoothDamp(mCameraStaticScale, mScaleStaticTarget, mScaleVelocity, mDelayTime,
                               engine::Time::frameDelta());
  // Damping approaches the target without a definite arrival, so the last stretch is closed by
  // hand: 1.495 towards 1.5 becomes 1.5, and the equality test above then ends the zoom.
  if (std::fabs(a - mScaleStaticTarget) < kZoomSnap) a = mScaleStaticTarget;
  if (a == mCameraStaticScale) return;
  mCameraStaticScale = a;
  if (mOrthographic) {
    ScaleStaticByOrth(a);
  } else {
    ScaleStaticByDis(a);
  }
}

void CameraMgr::FollowStep(bool isDamp) {
  engine::SceneObject& camera = *mCameraTrans();
  if (const engine::SceneObject* follow = mCameraFollow.Get()) {
    // All distance factors enter here: a base of 20 with factors 1.5 and 0.8 puts the camera 24
    // units behind the point.
    const Vec3 target = follow->position() - camera.forward() * EffectiveDis();
    // Within the snap distance the camera lands exactly on the target instead of trailing it by
    // ever smaller steps.
    if (isDamp && Vec3::Distance(camera.position(), target) >= kFollowSnapDistance) {
      camera.SetPosition(engine::SmoothDamp(camera.position(), target, mRefFollowVelocity, mFollowDelay,
                                            engine::Time::frameDelta()));
    } else {
      camera.SetPosition(target);
    }
    mCameraTargetPos = follow->localPosition();
  }
  // These copies describe the view just produced, so a value written to mCameraDis alone lasts
  // only until this line. RotationStep takes its fixed pitch from mCameraEuler on the next frame.
  mCameraDis = EffectiveDis();
  mCameraEuler = camera.eulerAngles();
}

}  // namespace Pebblekit
