#include <gtest/gtest.h>

#include <optional>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/camera/WorldTap.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

using engine::Input;
using engine::Vec2;
using engine::Vec3;
using engine::WorldTap;

namespace {

class WorldTapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetStderrEnabled(false);
    engine::Scene::Reset();
    engine::Screen::SetSize(1000, 2000);
    engine::SceneObject& eye = engine::SceneObject::Create("Main Camera");
    eye.SetPosition({0, 10, -10});
    eye.SetEulerAngles({45, 0, 0});
    eye.AddComponent<engine::Camera>();
    WorldTap::SetHandler([this](const engine::Ray& ray, Vec2) {
      // Where the ray meets the ground.
      const float along = -ray.origin.y / ray.direction.y;
      ground = ray.origin + ray.direction * along;
    });
  }
  void TearDown() override {
    WorldTap::Reset();
    Input::Reset();
    engine::Scene::Reset();
    engine::Screen::Reset();
  }

  void Frame() {
    Input::BeginFrame();
    WorldTap::BeginFrame();
  }
  void Gesture(Vec2 from, Vec2 to) {
    Input::Press(from);
    Frame();
    Input::Move(to);
    Frame();
    Input::Release(to);
    Frame();
  }

  std::optional<Vec3> ground;
};

}  // namespace

// A tap in the middle of the screen reaches the handler as the ray to the point the camera looks at.
TEST_F(WorldTapTest, TapReachesTheHandlerAsTheCamerasRay) {
  Gesture({500, 1000}, {505, 1003});
  ASSERT_TRUE(ground);
  EXPECT_NEAR(ground->x, 0.0f, 0.15f);
  EXPECT_NEAR(ground->z, 0.0f, 0.15f);
}

// A drag, a gesture begun or ended on the UI, and a tap without a camera are no taps.
TEST_F(WorldTapTest, DragsAndTapsOnTheUiAreNoTaps) {
  Gesture({500, 1000}, {500, 1100});
  EXPECT_FALSE(ground) << "a drag";

  // A panel on the right edge.
  Input::SetOverUITest([](Vec2 at) { return at.x > 990; });
  Gesture({995, 1000}, {985, 1000});
  EXPECT_FALSE(ground) << "pressed on the UI";
  Gesture({985, 1000}, {995, 1000});
  EXPECT_FALSE(ground) << "released on the UI";
  Gesture({980, 1000}, {985, 1000});
  EXPECT_TRUE(ground) << "beside the UI";
  ground.reset();

  engine::Scene::Reset();
  Gesture({500, 1000}, {500, 1000});
  EXPECT_FALSE(ground) << "no camera";
}
