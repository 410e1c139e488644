#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

namespace {

using engine::Camera;
using engine::PointerRouter;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

// A camera at (0, 0, -10) looking along +z over a 400 x 400 screen; world canvases at a hundredth of a unit
// per canvas unit, facing the way the camera looks, as billboards do.
class WorldCanvasTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Screen::SetSize(400, 400);
    SceneObject& eye = SceneObject::Create("Main Camera");
    eye.SetPosition({0, 0, -10});
    camera_ = &eye.AddComponent<Camera>();
  }
  void TearDown() override {
    engine::Screen::Reset();
    UiTest::TearDown();
  }

  static SceneObject& MakeWorldCanvas(const std::string& name, Vec3 at) {
    SceneObject& object = MakeCanvas(name, 0);
    object.GetComponent<engine::Canvas>()->SetInWorld(true);
    object.SetPosition(at);
    object.SetLocalScale({0.01f, 0.01f, 0.01f});
    return object;
  }
  Vec2 Seen(Vec3 world) const {
    const Vec3 screen = camera_->WorldToScreen(world);
    return {screen.x, screen.y};
  }

  Camera* camera_ = nullptr;
};

// The pointer reaches a world widget where the camera shows it, and only there.
TEST_F(WorldCanvasTest, WidgetsAreHitWhereTheCameraShowsThem) {
  SceneObject& panel = MakeWorldCanvas("panel", {1, 0.5f, 0});
  // 1 x 0.5 world units, centred 2 units right of the canvas.
  SceneObject& button = MakeImage("button", panel, {200, 0}, {100, 50});
  EXPECT_EQ(PointerRouter::CastRay(Seen({3, 0.5f, 0})), &button);
  EXPECT_EQ(PointerRouter::CastRay(Seen({3.45f, 0.7f, 0})), &button);
  EXPECT_EQ(PointerRouter::CastRay(Seen({3.55f, 0.5f, 0})), nullptr);
  EXPECT_EQ(PointerRouter::CastRay(Seen({3, 0.8f, 0})), nullptr);
  // The screen point of the widget's centre is where the camera shows it.
  const Vec2 centre = button.GetComponent<engine::UiRect>()->ScreenCenter();
  EXPECT_NEAR(centre.x, Seen({3, 0.5f, 0}).x, 1e-3f);
  EXPECT_NEAR(centre.y, Seen({3, 0.5f, 0}).y, 1e-3f);
  // Turned to face the camera from the side, it is seen, and hit, narrower.
  panel.SetEulerAngles({0, 60, 0});
  EXPECT_EQ(PointerRouter::CastRay(Seen(panel.LocalToWorld({200, 0, 0}))), &button);
  EXPECT_EQ(PointerRouter::CastRay(Seen(panel.LocalToWorld({245, 0, 0}))), &button);
  EXPECT_EQ(PointerRouter::CastRay(Seen(panel.LocalToWorld({260, 0, 0}))), nullptr);
}

// Screen canvases are over world canvases, and of two world canvases the nearer is over the farther,
// whatever order they were made in; one behind the camera is not hit.
TEST_F(WorldCanvasTest, ScreenCanvasesThenTheNearestWorldCanvasAreOnTop) {
  SceneObject& near = MakeImage("near", MakeWorldCanvas("nearCanvas", {0, 0, 0}), {0, 0}, {100, 100});
  SceneObject& far = MakeImage("far", MakeWorldCanvas("farCanvas", {0, 0, 5}), {0, 0}, {300, 300});
  const Vec2 middle{200, 200};
  EXPECT_EQ(PointerRouter::CastRay(middle), &near);
  near.SetActive(false);
  EXPECT_EQ(PointerRouter::CastRay(middle), &far);
  near.SetActive(true);
  SceneObject& hud = MakeImage("hud", MakeCanvas("hudCanvas", -5), middle, {20, 20});
  EXPECT_EQ(PointerRouter::CastRay(middle), &hud);
  hud.SetActive(false);
  camera_->sceneObject().SetPosition({0, 0, 10});
  EXPECT_EQ(PointerRouter::CastRay(middle), nullptr);
}

// A tap on a world button clicks it; a press that landed on a widget counts as over the UI for the rest of
// its frame even when the click closed the widget, so the world under it does not take the same press.
TEST_F(WorldCanvasTest, ATapClicksAWorldButtonAndItsFrameStaysOverTheUI) {
  SceneObject& panel = MakeWorldCanvas("panel", {0, 0, 0});
  SceneObject& button = MakeImage("button", panel, {0, 0}, {100, 100});
  int clicks = 0;
  button.AddComponent<engine::Button>().onClick.Add([&] {
    panel.SetActive(false);
    ++clicks;
  });
  engine::Time::Advance(0.02f);
  ASSERT_TRUE(PointerRouter::TapObject(button));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(PointerRouter::IsPointerOverUI({200, 200}));
  engine::Time::Advance(0.02f);
  EXPECT_FALSE(PointerRouter::IsPointerOverUI({200, 200}));
}

}  // namespace
