#pragma once
// The park camera: the main camera and the in-world UI camera kept on one projection, looking at a follow
// point from a fixed distance along the camera's forward. Dragging pans the follow point (with a glide
// after release) or, in the rotation modes, turns the camera; the follow point stays inside the park's
// bounds; zoom factors scale the distance (perspective) or the orthographic size; on screens taller than
// the standard ratio the visible width stays that of the standard ratio. A predicate set by start-up
// forbids control while a window that blocks it is open.

#include <cstddef>
#include <span>

#include "engine/camera/Camera.h"
#include "engine/camera/Texture.h"
#include "engine/core/Delegate.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "framework/camera/CtrlMode.h"
#include "framework/singleton/TQSingletonBehaviour.h"

namespace Pebblekit {

class CameraMgr : public TQSingletonBehaviour<CameraMgr> {
 public:
  // May the player move the camera now.
  using FuncCanCtrl = engine::Delegate<bool()>;

  // Set-up values come from the scene's component; the others may be overridden there.
  CtrlMode mCtrlMode = CtrlMode::None;
  bool mIsFixedWidth = true;
  engine::Ref<engine::Camera> mSceneUICamera;
  engine::Ref<engine::Camera> mCamera;
  engine::Ref<engine::SceneObject> mCameraFollow;
  engine::Ref<engine::SceneObject> mBornedCameraFollow;
  bool mOrthographic = false;
  float mOrthographicSize = 8.0f;
  float mFieldOfView = 60.0f;
  // The follow point's local position, the camera's distance and world angles: applied by FixCamera,
  // copied back every frame.
  engine::Vec3 mCameraTargetPos;
  float mCameraDis = 0.0f;
  float mCameraBornDis = 0.0f;
  engine::Vec3 mCameraEuler;
  engine::Vec3 CameraBornPos;
  // Bounds apply to the follow point's local position (true) or its world position (false).
  bool mIsScopeRotated = true;
  engine::Vec3 CameraHighest;
  engine::Vec3 CameraLowest;
  // Pan in world units and turn in degrees per screen width of drag.
  float mMoveSensitive = 10.0f;
  float mRotateSensitive = 180.0f;
  // Smooth times of the glide's slow-down and of the camera's pursuit of the follow point.
  float mDampTime = 0.05f;
  float mFollowDelay = 0.1f;
  // The scene's background picture; none (no name) leaves the colour.
  engine::Texture _mBackGround;
  engine::Color _mBackGroundColor{1.0f, 0.8f, 0.4f, 1.0f};
  bool IsClosest = false;
  float mCameraScale = 1.0f;
  float mCameraBaseDis = 0.0f;
  float mCameraDisScale = 1.0f;
  float mCameraBaseOrth = 0.0f;
  float mCameraOrthScale = 1.0f;
  float mCameraStaticScale = 1.0f;
  float mCameraStaticOrthScale = 1.0f;
  float mCameraStaticDisScale = 1.0f;
  // Height over width; not 16/9.
  float mStandardRatio = 1.778667f;
  float mLastRatio = 0.0f;
  float mCameraBaseFov = 0.0f;
  engine::Vec3 mRefFollowVelocity;
  engine::Vec2 mLastMousePos;
  engine::Vec3 mMoveDir;
  float mMoveSpeed = 0.0f;
  bool mAutoMove = false;
  float mRefAutoMoveVelocity = 0.0f;
  FuncCanCtrl mCanCtrl;
  float mScaleStaticTarget = 1.0f;
  float mDelayTime = 0.0f;
  float mScaleVelocity = 0.0f;

  engine::Camera* Camera() const { return mCamera.Get(); }
  engine::Camera* SceneUICamera() const { return mSceneUICamera.Get(); }
  engine::SceneObject* mCameraTrans() const;
  // Null changes nothing; otherwise the main camera clears only depth and the first raw image under this
  // object (active ones, depth first) shows the texture. The texture is not kept in _mBackGround.
  void mBackGround(const engine::Texture* texture);
  // The main camera clears to this colour.
  void mBackGroundColor(engine::Color color);

  // The set-up values from the scene's component.
  void BindFields(engine::TemplateFields& fields);
  void Init();
  void LogicUpdate();
  bool CanCtrl() const;
  void FixCamera();
  void DefaultSetBG();
  void ResetOrth(float orth);
  void ResetBaseOrth(float orth);
  void ResetFov(float fov);
  // The width fit.
  void RefreshRatio(bool isForce);
  void ScaleScene(float multi);
  void ScaleByOrth(float multi);
  void ScaleByDis(float multi);
  void ScaleStaticScene(float multi);
  void ScaleStaticByOrth(float multi);
  void ScaleStaticByDis(float multi);
  void ScaleStaticSceneByDelay(float multi, float delayTime);
  void ForceSetDis(float dis);
  void SetCameraFollow(engine::SceneObject* follow);
  void ResetFollow();
  void ResetPos();
  void ChangePos(engine::Vec3 pos, bool isLocal);
  // Turns obj to the camera's orientation (billboards).
  void LookCamera(engine::SceneObject& obj) const;
  engine::Vec3 PosOfDis(float dis) const;
  engine::Vec3 ScreenToWorldPoint(float x, float y) const;
  void Shake(float secs, float strength);
  void UpdateCloset(bool force);
  bool ClosestLast(float closeDis) const;
  // The park's bounds: entry parkIndex - 1 of the per-park lists. A missing entry is logged and the
  // bounds stay as they were.
  void SetParkBounds(std::span<const engine::Vec3> highest, std::span<const engine::Vec3> lowest,
                     int parkIndex);

  // The effective distance from the follow point.
  float EffectiveDis() const { return mCameraBaseDis * mCameraStaticDisScale * mCameraDisScale; }

 protected:
  void InitSingleton() override {}

 private:
  void MoveStep();
  void RotationStep();
  void ScriptedZoomStep();
  void FollowStep(bool isDamp);
  // The drag's displacement (dx, dy), in world units, mapped onto the mode's axes.
  void MoveCameraFollow(float dx, float dy);
  void ChangeCamera();
  // Moves the follow point by the displacement along mMoveDir, then clamps it to the bounds.
  void MoveFollowBy(engine::Vec3 displacement);
  engine::Routine AspectRoutine();

  bool mInited = false;
};

}  // namespace Pebblekit
