/*
 * Drives a camera manager with simulated pointer input and stepped frames, then checks where the
 * follow point and the camera end up. SetUp builds the rig and fills the manager's fields, and
 * Init, called by the tests that need it, places the camera from them. From then on each Frame
 * steps the player and then ticks the manager, which turns drags into movement of the follow
 * point, with the camera keeping its distance to it. Fields changed before Init act as scene
 * settings, and those changed later as live state, so the order matters.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/SceneFixture.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextureImage.h"
#include "framework/camera/CameraMgr.h"
#include "framework/singleton/SingletonRegistry.h"
#include "support/VectorNear.h"

using engine::Input;
using engine::Screen;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;
using Pebblekit::CameraMgr;
using Pebblekit::CtrlMode;
using testsupport::ExpectNear;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// A park camera rig: the main and UI cameras, the follow point under a park root and the manager,
// looking down at the follow point from 20 units, pitched 60 degrees.
class CameraMgrTest : public scenetest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The expected distances depend on this width: a drag across the full 1080 pixels moves the
    // follow point 10 units, so 270 pixels give 2.5.
    Screen::SetSize(1080, 1920);

    SceneObject& cameraObject = SceneObject::Create("Main Camera");
    camera = &cameraObject.AddComponent<engine::Camera>();
    uiCamera = &SceneObject::Create("Scene UI Camera").AddComponent<engine::Camera>();
    SceneObject& park = SceneObject::Create("Park");
    follow = &SceneObject::Create("Follow", &park);
    mgr = &SceneObject::Create("CameraMgr").AddComponent<CameraMgr>();
    mgr->mCamera = camera;
    // The second camera is part of the rig because the manager gives it the same field of view and
    // orthographic size as the main one.
    mgr->mSceneUICamera = uiCamera;
    mgr->mCameraFollow = follow;
    mgr->mCameraTargetPos = {1, 0, 2};
    mgr->mCameraDis = 20;
    mgr->mCameraEuler = {60, 0, 0};
    mgr->mCtrlMode = CtrlMode::PlaneXZ;
    // The bounds are wide enough that drags in most tests don't reach them; tests about clamping
    // set their own.
    mgr->CameraLowest = {-100, 0, -100};
    mgr->CameraHighest = {100, 0, 100};
  }

  // One frame of the game: the frame loop, then the launch object's tick of the camera.
  void Frame(float frameTime = kFrame) {
    player.Step(frameTime);
    mgr->LogicUpdate();
  }

  // Press at `from`, move to `to` on the next frame; the pointer stays down.
  void Drag(Vec2 from, Vec2 to) {
    Input::Press(from);
    // This frame lets the manager see the finger at `from`, so that the next tick measures the
    // whole way to `to`.
    Frame();
    Input::Move(to);
    Frame();
  }

  // Measured between the objects and not read from a field, so it shows the smoothed zoom as it is
  // on screen.
  float CameraDistance() const { return Vec3::Distance(camera->sceneObject().position(), follow->position()); }

  engine::Camera* camera = nullptr;
  engine::Camera* uiCamera = nullptr;
  SceneObject* follow = nullptr;
  CameraMgr* mgr = nullptr;
};

}  // namespace

TEST_F(CameraMgrTest, InitPlacesTheCameraAndReadsBackItsProjection) {
  mgr->mOrthographicSize = 6;
  mgr->mFieldOfView = 50;
  engine::LogCapture log;
  mgr->Init();
  EXPECT_TRUE(log.Contains("CameraMgr init ratio " + engine::Culture::FormatFloat(1920.0f / 1080.0f) + " 1920/1080"));
  ExpectNear(follow->localPosition(), {1, 0, 2});
  ExpectNear(camera->sceneObject().position(), follow->position() - camera->sceneObject().forward() * 20.0f);
  ExpectNear(camera->sceneObject().eulerAngles(), {60, 0, 0}, 1e-3f);
  // Both values reach both cameras although the projection is perspective, where just the field of
  // view has an effect.
  for (const engine::Camera* each : {camera, uiCamera}) {
    EXPECT_FALSE(each->orthographic());
    EXPECT_EQ(each->fieldOfView(), 50.0f);
    EXPECT_EQ(each->orthographicSize(), 6.0f);
  }
  // The base values keep the unscaled settings.
  EXPECT_EQ(mgr->mCameraBaseFov, 50.0f);
  EXPECT_EQ(mgr->mCameraBaseOrth, 6.0f);
  EXPECT_EQ(mgr->mCameraBornDis, 20.0f);
  ExpectNear(mgr->CameraBornPos, {1, 0, 2});
  EXPECT_EQ(mgr->mBornedCameraFollow.Get(), follow);
  // No background picture: the camera clears to the default colour.
  EXPECT_EQ(camera->clearMode(), engine::ClearMode::Colour);
  EXPECT_EQ(camera->backgroundColor(), (engine::Color{1.0f, 0.8f, 0.4f, 1.0f}));
  const engine::Texture picture{"park_bg", 512, 512, ""};
  mgr->mBackGround(nullptr);
  EXPECT_EQ(camera->clearMode(), engine::ClearMode::Colour);
  // The clear mode switches even though this rig has no raw image to carry the picture; the
  // missing image is reported as a warning.
  mgr->mBackGround(&picture);
  EXPECT_EQ(camera->clearMode(), engine::ClearMode::DepthOnly);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "CameraMgr: no raw image under CameraMgr to show the background park_bg"));
}

// A camera at rest writes no transform, so the frame's first ray cast keeps the colliders' shapes.
TEST_F(CameraMgrTest, ACameraAtRestWritesNoTransform) {
  mgr->Init();
  // One frame lets the camera settle, so that the generation noted next belongs to a camera at
  // rest.
  Frame();
  const auto generation = SceneObject::TransformGeneration();
  for (int frame = 0; frame < 30; ++frame) Frame();
  EXPECT_EQ(SceneObject::TransformGeneration(), generation);
  // The counter check needs this counterpart: it shows that the generation does move when the
  // camera does.
  Drag({500, 800}, {600, 800});
  EXPECT_GT(SceneObject::TransformGeneration(), generation);
}

TEST_F(CameraMgrTest, ADragPansTheFollowPointOppositeToTheFinger) {
  mgr->Init();
  const Vec3 start = follow->position();
  // A quarter screen width to the right: 2.5 units to the camera's left.
  Drag({500, 800}, {500 + 1080 / 4.0f, 800});
  ExpectNear(follow->position() - start, {-2.5f, 0, 0});
  Input::Release({770, 800});
  // The release starts a glide. It has to run out before the next start position is taken, or its
  // movement would be added to the second drag.
  Frame();
  while (mgr->mAutoMove) Frame();

  // A quarter screen width upward on a camera pitched 60 degrees: 2.5 x cos 60 = 1.25 backward.
  const Vec3 before = follow->position();
  Drag({500, 800}, {500, 800 + 1080 / 4.0f});
  ExpectNear(follow->position() - before, {0, 0, -1.25f});

  // Turned half round, right is world left.
  Input::Release({500, 1070});
  Frame();
  while (mgr->mAutoMove) Frame();
  // The turn is made on the camera object itself, so the new directions must come from its current
  // transform.
  camera->sceneObject().SetEulerAngles({60, 180, 0});
  const Vec3 turned = follow->position();
  Drag({500, 800}, {500 + 1080 / 4.0f, 800});
  ExpectNear(follow->position() - turned, {2.5f, 0, 0});
}

TEST_F(CameraMgrTest, EveryModeMovesAlongItsOwnAxes) {
  struct Case {
    CtrlMode mode;
    Vec3 expected;
  };
  // A drag of a tenth of the width right and a tenth up: 1 unit on each; forward on this camera is 0.5 long.
  const std::array<Case, 6> cases = {{{CtrlMode::PlaneXZ, {-1, 0, -0.5f}},
                                      {CtrlMode::X, {-1, 0, 0}},
                                      {CtrlMode::Y, {0, -1, 0}},
                                      {CtrlMode::Z, {0, 0, -0.5f}},
                                      {CtrlMode::PlaneXY, {-1, -1, 0}},
                                      {CtrlMode::None, {0, 0, 0}}}};
  // SetUp's lowest y is 0, which would hold the follow point at 0 where the Y and PlaneXY cases
  // expect -1.
  mgr->CameraLowest = {-100, -100, -100};
  mgr->Init();
  for (const Case& c : cases) {
    mgr->mCtrlMode = c.mode;
    // The park root stays at the origin, so local and world position are the same here.
    follow->SetLocalPosition({});
    // 108 of 1080 pixels is a tenth of the width, and so 1 unit along each full-length axis.
    Drag({100, 100}, {208, 208});
    ExpectNear(follow->position(), Vec3{0, 0, 0} + c.expected);
    Input::Release({208, 208});
    Frame();
    // Stops the glide from the release, which would otherwise run on into the next case.
    mgr->mAutoMove = false;
  }
}

TEST_F(CameraMgrTest, AReleaseGlidesOnInsideTheBoundsUntilSlow) {
  // Starting at x 1, the drag takes it to 1.46 and the glide would go on past 2.5.
  mgr->CameraHighest = {2, 0, 100};
  mgr->Init();
  Drag({100, 500}, {50, 500});
  const float dragSpeed = mgr->mMoveSpeed;
  // 50 pixels are 0.463 units, covered in one frame of 1/60 s, which makes about 27.8 units per
  // second.
  EXPECT_NEAR(dragSpeed, 50.0f / 1080 * 10 * 60, 1e-2f);
  Input::Release({50, 500});
  Frame();
  EXPECT_TRUE(mgr->mAutoMove);
  float lastX = follow->position().x;
  float lastSpeed = mgr->mMoveSpeed;
  EXPECT_LT(lastSpeed, dragSpeed);
  int frames = 0;
  // The frame limit turns a glide that never ends into a failed check instead of a hanging test.
  while (mgr->mAutoMove && frames < 600) {
    Frame();
    ++frames;
    // The point must keep moving toward the bound or rest on it, without springing back, while the
    // speed never rises.
    EXPECT_GE(follow->position().x, lastX);
    EXPECT_LE(follow->position().x, 2.0f);
    EXPECT_LE(mgr->mMoveSpeed, lastSpeed);
    lastX = follow->position().x;
    lastSpeed = mgr->mMoveSpeed;
  }
  EXPECT_FALSE(mgr->mAutoMove);
  EXPECT_LT(mgr->mMoveSpeed, 0.1f);
  // Smooth time 0.05 s: the glide is over within half a second.
  EXPECT_LT(frames, 30);
  // The glide ends on the bound itself and not just short of it.
  EXPECT_FLOAT_EQ(follow->position().x, 2.0f);
}

TEST_F(CameraMgrTest, ABlockingWindowStopsDragsButNotARunningGlide) {
  bool blocked = false;
  // The callback reads the local by reference, so the test can block control while the manager is
  // running.
  mgr->mCanCtrl = [&blocked] { return !blocked; };
  mgr->Init();
  Drag({100, 500}, {300, 500});
  Input::Release({300, 500});
  Frame();
  ASSERT_TRUE(mgr->mAutoMove);
  blocked = true;
  EXPECT_FALSE(mgr->CanCtrl());
  const Vec3 atBlock = follow->position();
  Frame();
  // The drag went right and the follow point left, so a smaller x shows that the glide carries on
  // under the block.
  EXPECT_LT(follow->position().x, atBlock.x);
  while (mgr->mAutoMove) Frame();

  const Vec3 still = follow->position();
  Drag({100, 500}, {600, 900});
  Input::Release({600, 900});
  Frame();
  Frame();
  EXPECT_EQ(follow->position(), still);
  // A drag made while blocked must not leave a glide behind that would start once control is back.
  EXPECT_FALSE(mgr->mAutoMove);
  // With no callback set, control is allowed.
  mgr->mCanCtrl = {};
  EXPECT_TRUE(mgr->CanCtrl());
}

TEST_F(CameraMgrTest, ATimeScaleOfZeroNeverGivesNaN) {
  mgr->Init();
  engine::Time::SetClockRate(0.0f);
  Input::Press({100, 500});
  Frame();
  // A resting finger with a clock rate of 0 means no distance in no time, the 0/0 case that would
  // make a speed NaN.
  Frame();
  Input::Move({100 + 108, 500});
  // 108 pixels are 1 unit, which takes x from 1 to 0. The drag works from pixels and needs no
  // frame time.
  Frame();
  // The drag still follows the finger.
  ExpectNear(follow->position(), {1 - 1.0f, 0, 2});
  Input::Release({208, 500});
  Frame();
  for (int i = 0; i < 10; ++i) Frame();
  // A single NaN would stay in the smoothing state and spread to all later positions, so the
  // stored velocities are checked as well as the positions.
  EXPECT_TRUE(Finite(follow->position()));
  EXPECT_TRUE(Finite(camera->sceneObject().position()));
  EXPECT_TRUE(std::isfinite(mgr->mMoveSpeed));
  EXPECT_TRUE(std::isfinite(mgr->mRefAutoMoveVelocity));
  EXPECT_TRUE(Finite(mgr->mRefFollowVelocity));
  // The camera catches up once time runs again.
  engine::Time::SetClockRate(1.0f);
  // 120 frames are two seconds, enough for the smoothing to settle.
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_NEAR(CameraDistance(), 20.0f, 0.01f);
}

TEST_F(CameraMgrTest, TallScreensKeepTheStandardWidth) {
  struct Case {
    int width;
    int height;
    bool orthographic;
    bool fixedWidth;
    float expected;
  };
  // 2340/1080 is about 2.167. Divided by 1.778667 it gives 1.218, the factor for the orthographic
  // size. The field of view scales through the tangent of its half angle: tan 30 x 1.218 is about
  // 0.703, the tangent of 35.1 degrees, hence about 70.2. 1920/1080 is about 1.7778, below the
  // divisor, and is left alone.
  const float tall = 2340.0f / 1080.0f;
  const std::array<Case, 6> cases = {{
      {1080, 2340, true, true, 8.0f * tall / 1.778667f},
      {1080, 2340, false, true, 70.2f},
      {1080, 1920, true, true, 8.0f},
      {1080, 1920, false, true, 60.0f},
      {1080, 2340, true, false, 8.0f},
      {1080, 2340, false, false, 60.0f},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " ortho " << c.orthographic);
    Screen::SetSize(c.width, c.height);
    mgr->mOrthographic = c.orthographic;
    mgr->mIsFixedWidth = c.fixedWidth;
    // Base and current values are both set again for each case, because the fit overwrites the
    // current ones and a fitted size would carry over.
    mgr->mCameraBaseOrth = 8.0f;
    mgr->mCameraBaseFov = 60.0f;
    mgr->ResetOrth(8.0f);
    mgr->ResetFov(60.0f);
    // The fit is done within the call; no frame is run before the checks.
    mgr->RefreshRatio(true);
    if (c.orthographic) {
      EXPECT_NEAR(mgr->mOrthographicSize, c.expected, 1e-5f);
      EXPECT_NEAR(uiCamera->orthographicSize(), c.expected, 1e-5f);
    } else {
      EXPECT_NEAR(mgr->mFieldOfView, c.expected, 0.05f);
      EXPECT_EQ(uiCamera->fieldOfView(), mgr->mFieldOfView);
    }
  }
  // Ties the formula to the rounded number that the next test uses.
  EXPECT_NEAR(8.0f * tall / 1.778667f, 9.745f, 1e-3f);
}

TEST_F(CameraMgrTest, TheWidthFitFollowsTheScreenEverySecondOfGameTime) {
  mgr->mOrthographic = true;
  mgr->mOrthographicSize = 8;
  mgr->Init();
  EXPECT_EQ(camera->orthographicSize(), 8.0f);
  Screen::SetSize(1080, 2340);
  // 30 frames are half a second, before the next check of the screen is due. The 40 after them
  // bring the total to about 1.17 seconds, past it.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(camera->orthographicSize(), 8.0f);
  for (int i = 0; i < 40; ++i) Frame();
  EXPECT_NEAR(camera->orthographicSize(), 9.745f, 1e-3f);
  // The player zoom scales the fitted size at once.
  mgr->ScaleScene(1.5f);
  EXPECT_NEAR(camera->orthographicSize(), 9.745f * 1.5f, 2e-3f);
}

TEST_F(CameraMgrTest, ZoomFactorsScaleTheDistanceSmoothly) {
  mgr->Init();
  // Lets the distance settle, so that any change seen later comes from the zoom.
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_NEAR(CameraDistance(), 20.0f, 1e-3f);
  // The target is 20 x 1.05 = 21. After one frame the distance must lie between 20 and 20.9, which
  // rules out both a jump and no movement.
  mgr->ScaleScene(1.05f);
  EXPECT_EQ(mgr->mCameraDisScale, 1.05f);
  Frame();
  EXPECT_GT(CameraDistance(), 20.0f);
  EXPECT_LT(CameraDistance(), 20.9f);
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_NEAR(CameraDistance(), 21.0f, 0.01f);
  EXPECT_FLOAT_EQ(mgr->mCameraDis, 21.0f);

  // The animated scripted zoom eases toward its target and lands on it.
  mgr->ScaleStaticSceneByDelay(2.0f, 0.2f);
  EXPECT_EQ(mgr->mFollowDelay, 0.2f);
  Frame();
  EXPECT_GT(mgr->mCameraStaticScale, 1.0f);
  EXPECT_LT(mgr->mCameraStaticScale, 2.0f);
  for (int i = 0; i < 240; ++i) Frame();
  // An exact comparison is meant here: easing that just came close to 2 would fail.
  EXPECT_EQ(mgr->mCameraStaticScale, 2.0f);
  EXPECT_NEAR(CameraDistance(), 42.0f, 0.01f);
}

TEST_F(CameraMgrTest, RotationYTurnsAboutTheFollowPoint) {
  mgr->mCtrlMode = CtrlMode::RotationY;
  mgr->Init();
  // A quarter of the width turns the camera by 45 degrees, so the full width would make 180.
  Drag({100, 500}, {100 + 1080 / 4.0f, 500});
  ExpectNear(camera->sceneObject().eulerAngles(), {60, 45, 0}, 1e-3f);
  // The camera is still 20 units behind the follow point along its new view direction, so it has
  // moved on a circle and not just turned in place.
  ExpectNear(camera->sceneObject().position(), follow->position() - camera->sceneObject().forward() * 20.0f, 1e-3f);
  EXPECT_FALSE(mgr->mAutoMove);
}

TEST_F(CameraMgrTest, PositionCallsLogAndParkBoundsAreChecked) {
  engine::LogCapture log;
  // Without a follow point there is nothing to move, yet both calls must return and still write
  // their log lines.
  mgr->mCameraFollow.Reset();
  mgr->ResetPos();
  mgr->ChangePos({5, 5, 5}, true);
  // The log text is matched as the manager writes it, spelling included.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "CamraMgr ResetPos"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "CamraMgr ChangePos"));
  mgr->mCameraFollow = follow;
  mgr->Init();
  mgr->ChangePos({7, 0, 7}, false);
  // No frame has run since the call, so the move with false is immediate.
  ExpectNear(follow->position(), {7, 0, 7});
  mgr->ResetPos();
  ExpectNear(follow->localPosition(), {1, 0, 2});

  const std::array<Vec3, 2> highest = {Vec3{5, 0, 5}, Vec3{9, 0, 9}};
  const std::array<Vec3, 1> lowest = {Vec3{-5, 0, -5}};
  // Parks count from 1, so park 1 reads index 0 of both lists.
  mgr->SetParkBounds(highest, lowest, 1);
  ExpectNear(mgr->CameraHighest, {5, 0, 5});
  ExpectNear(mgr->CameraLowest, {-5, 0, -5});
  log.Clear();
  // Park 0 is below the range, park 2 has an entry in one list but not in the other, and park 3 is
  // in neither. Each one is logged and leaves the bounds as they were.
  for (const int park : {0, 2, 3}) mgr->SetParkBounds(highest, lowest, park);
  EXPECT_EQ(log.Count("CameraMgr no camera bounds for park"), 3u);
  ExpectNear(mgr->CameraHighest, {5, 0, 5});
}

TEST_F(CameraMgrTest, BillboardsShakesAndScreenPoints) {
  mgr->Init();
  for (int i = 0; i < 5; ++i) Frame();
  SceneObject& label = SceneObject::Create("Label");
  // The label takes over the camera's orientation, so it stands parallel to the view plane and is
  // not aimed at the camera's position.
  mgr->LookCamera(label);
  ExpectNear(label.forward(), camera->sceneObject().forward());
  ExpectNear(label.up(), camera->sceneObject().up());

  // 20 units straight ahead of the camera is where the follow point lies, and (540, 960) is the
  // middle of the 1080 x 1920 screen, so both calls must arrive there.
  ExpectNear(mgr->PosOfDis(20.0f), follow->position(), 1e-3f);
  ExpectNear(mgr->ScreenToWorldPoint(540, 960), follow->position(), 1e-3f);

  const Vec3 rest = follow->localPosition();
  mgr->Shake(0.5f, 1.0f);
  Frame();
  Frame();
  EXPECT_NE(follow->localPosition(), rest);
  // Together with the two frames above this is 0.7 s, longer than the 0.5 s shake, which must give
  // back the exact rest position.
  for (int i = 0; i < 40; ++i) Frame();
  ExpectNear(follow->localPosition(), rest);

  // Closest: in mode X the follow point is closer than 6 to the upper x bound.
  mgr->mCtrlMode = CtrlMode::X;
  mgr->CameraHighest = {5, 0, 0};
  mgr->UpdateCloset(false);
  EXPECT_FALSE(mgr->IsClosest);
  // The follow point is at x 1, so the gap to the upper bound was 4 and is now 9. The flag is
  // false at 4 and true at 9.
  mgr->CameraHighest = {10, 0, 0};
  mgr->UpdateCloset(false);
  EXPECT_TRUE(mgr->IsClosest);
}

// The scene's picture: the main camera clears only depth and the first active raw image under the
// manager (depth first) shows it; without one the camera clears to the colour and no raw image changes.
TEST_F(CameraMgrTest, TheBackgroundPictureShowsInTheFirstRawImageUnderTheManager) {
  // This image comes first in depth-first order but is inactive, so the search must pass over it
  // and go on to the one inside the canvas.
  SceneObject& hidden = SceneObject::Create("Hidden", &mgr->sceneObject());
  hidden.AddComponent<engine::TextureImage>();
  hidden.SetActive(false);
  SceneObject& canvas = SceneObject::Create("Background Canvas", &mgr->sceneObject());
  canvas.AddComponent<engine::Canvas>();
  auto& picture = SceneObject::Create("Picture", &canvas).AddComponent<engine::TextureImage>();
  auto& later = SceneObject::Create("Later", &canvas).AddComponent<engine::TextureImage>();
  // Lies outside the manager's children and must stay untouched.
  auto& elsewhere = SceneObject::Create("Elsewhere").AddComponent<engine::TextureImage>();

  // The scene's own picture has to be set before Init, which is what applies it.
  mgr->_mBackGround = {"park_bg", 512, 256, "Tidewell/Textures/park_bg.bmp"};
  mgr->Init();
  EXPECT_EQ(camera->clearMode(), engine::ClearMode::DepthOnly);
  EXPECT_EQ(uiCamera->clearMode(), engine::ClearMode::Sky) << "only the main camera";
  ASSERT_NE(picture.texture(), nullptr);
  EXPECT_EQ(picture.texture()->name, "park_bg");
  EXPECT_EQ(picture.texture()->image, "Tidewell/Textures/park_bg.bmp");
  EXPECT_EQ(later.texture(), nullptr);
  EXPECT_EQ(elsewhere.texture(), nullptr);
  EXPECT_EQ(hidden.GetComponent<engine::TextureImage>()->texture(), nullptr);

  // A later picture replaces the shown one without being kept as the scene's; null changes nothing.
  const engine::Texture night{"park_night", 512, 256, ""};
  // The shown picture and the scene's picture are separate: this call changes the raw image but
  // not the field.
  mgr->mBackGround(&night);
  EXPECT_EQ(picture.texture()->name, "park_night");
  EXPECT_EQ(mgr->_mBackGround.name, "park_bg");
  mgr->mBackGroundColor({0, 0, 1, 1});
  mgr->mBackGround(nullptr);
  EXPECT_EQ(camera->clearMode(), engine::ClearMode::Colour);
  // Null changes how the camera clears and leaves the texture that was last shown in the raw
  // image.
  EXPECT_EQ(picture.texture()->name, "park_night");
}

TEST_F(CameraMgrTest, WithoutABackgroundPictureTheCameraClearsToTheColour) {
  // The raw image is there on purpose: it shows that its texture stays null because no picture is
  // set, not because no image was found.
  auto& picture = SceneObject::Create("Picture", &mgr->sceneObject()).AddComponent<engine::TextureImage>();
  mgr->_mBackGroundColor = {0.2f, 0.4f, 0.6f, 1.0f};
  mgr->Init();
  EXPECT_EQ(camera->clearMode(), engine::ClearMode::Colour);
  EXPECT_EQ(camera->backgroundColor(), (engine::Color{0.2f, 0.4f, 0.6f, 1.0f}));
  EXPECT_EQ(picture.texture(), nullptr);
}

// The scene's component names its picture and colour.
TEST_F(CameraMgrTest, TheSceneComponentReadsTheBackground) {
  engine::LogCapture log;
  const auto rig = engine::Template::Parse(R"({"name": "Rig", "components": [
      {"type": "Pebblekit.CameraMgr", "fields": {
        "_mBackGround": {"name": "park_bg", "width": 512, "height": 256, "image": "Tidewell/Textures/park_bg.bmp"},
        "_mBackGroundColor": [0.2, 0.4, 0.6, 1]}}]})",
                                           "Scenes/Rig");
  ASSERT_NE(rig, nullptr);
  // An empty log means that the type and all field names were accepted. The streamed text is
  // evaluated just when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
  const CameraMgr& read = *engine::Instantiate(*rig).GetComponent<CameraMgr>();
  EXPECT_EQ(read._mBackGround.name, "park_bg");
  EXPECT_EQ(read._mBackGround.width, 512);
  EXPECT_EQ(read._mBackGround.height, 256);
  EXPECT_EQ(read._mBackGround.image, "Tidewell/Textures/park_bg.bmp");
  // The JSON alpha is the integer 1 and must still be read as 1.0.
  EXPECT_EQ(read._mBackGroundColor, (engine::Color{0.2f, 0.4f, 0.6f, 1.0f}));
}
