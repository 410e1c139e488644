#pragma once
// The fixture of the spare widgets and screens: a clean scene, clock, tweens, event system, pointer and
// window manager per test, the UI root with its layer canvases, the shipped window templates of the
// project folder, and a builder of widgets in screen pixels.

#include <string>

#include "engine/input/Input.h"
#include "engine/math/Vec2.h"
#include "engine/player/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "ui/ShippedWindowFixture.h"

class FeatureTest : public ShippedWindowTest {
 protected:
  void SetUp() override {
    engine::Input::Reset();
    ShippedWindowTest::SetUp();
    UseProjectFolder();
    // The launch object's frame step that ticks the open windows.
    player.AddPhaseHandler(engine::FramePhase::Tick, [] { WindowMgr::Instance().LogicUpdate(); });
  }
  void TearDown() override {
    engine::Input::Reset();
    ShippedWindowTest::TearDown();
  }

  // The normal layer canvas of the UI root.
  static engine::SceneObject& Canvas() { return UIRootTwoD::Instance()->normalCanvas->sceneObject(); }

  // An object with a rectangle centred at `center` in its parent's space; hittable with `image`.
  static engine::SceneObject& MakeRect(const std::string& name, engine::SceneObject* parent, engine::Vec2 center,
                                       engine::Vec2 size, bool image = false) {
    engine::SceneObject& object = engine::SceneObject::Create(name, parent);
    object.SetLocalPosition({center.x, center.y, 0.0f});
    object.AddComponent<engine::UiRect>().SetRectSize(size);
    if (image) object.AddComponent<engine::Image>();
    return object;
  }
};
