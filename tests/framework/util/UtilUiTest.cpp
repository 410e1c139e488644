/*
 * Checks the UI helpers of Util: label texts, colours, sprites and the test for a pointer over the
 * interface. Labels are passed as references that may outlive their object, so the text helpers
 * are also called after it is destroyed. The pointer test builds real canvases and sends presses
 * through the input system, so that hit testing and layer filtering both take part.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "framework/util/Util.h"

namespace {

class UtilUi : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetStderrEnabled(false);
    engine::StaticResets::ResetAll();
  }
  void TearDown() override { engine::StaticResets::ResetAll(); }

  // A hittable image of 100 x 100 pixels centred at (x, y) on its own canvas, on the given layer.
  static engine::SceneObject& Widget(int layer, float x, float y) {
    engine::SceneObject& canvas = engine::SceneObject::Create("canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& widget = engine::SceneObject::Create("widget", &canvas);
    widget.SetLayer(layer);
    widget.SetLocalPosition({x, y, 0});
    // With the centre at x = 100 the widget covers 50 to 150, so widgets 300 apart never overlap.
    widget.AddComponent<engine::UiRect>().SetRectSize({100, 100});
    widget.AddComponent<engine::Image>();
    return widget;
  }
};

}  // namespace

TEST_F(UtilUi, TextsOfLabels) {
  engine::SceneObject& object = engine::SceneObject::Create("label");
  engine::Text& text = object.AddComponent<engine::Text>();
  const engine::Ref<engine::Text> label(text);
  Util::SetText(label, "{0} of {1}", 3, "five");
  EXPECT_EQ(text.text(), "3 of five");
  // No arguments: braces are still read, a placeholder without an argument stays as it is.
  Util::SetText(label, "{{x}} {0}");
  EXPECT_EQ(text.text(), "{x} {0}");
  // Printed as the shortest text for a float; widened to double it would show 0.10000000149...
  Util::SetText(label, 0.1f);
  EXPECT_EQ(text.text(), "0.1");
  // Seven significant digits are kept, which rounds the fraction away.
  Util::SetText(label, 1234567.8f);
  EXPECT_EQ(text.text(), "1234568");
  Util::SetText(label, engine::DateTime{2026, 3, 7});
  // Month and day are not padded with zeros, and the time is left out.
  EXPECT_EQ(text.text(), "2026-3-7");

  object.Destroy();
  // The label now points at a destroyed object. This call and the two after it must do nothing;
  // not crashing is the whole check.
  Util::SetText(label, "gone");
  Util::SetText(label, 1.0f);
  Util::SetText(engine::Ref<engine::Text>(), "nothing");
}

TEST_F(UtilUi, ColoursAndSprites) {
  engine::SceneObject& object = engine::SceneObject::Create("button");
  engine::Image& image = object.AddComponent<engine::Image>();
  const engine::Button& button = object.AddComponent<engine::Button>();
  image.SetColor({0.1f, 0.2f, 0.3f, 0.4f});
  Util::SetAlpha(image, 0.5f);
  EXPECT_EQ(image.color(), (engine::Color{0.1f, 0.2f, 0.3f, 0.5f}));
  Util::SetRGB(image, {0.7f, 0.8f, 0.9f, 1.0f});
  // The colour passed in has alpha 1, but the 0.5 set before stays.
  EXPECT_EQ(image.color(), (engine::Color{0.7f, 0.8f, 0.9f, 0.5f}));
  engine::Text& text = object.AddComponent<engine::Text>();
  Util::SetColor(text, {0.2f, 0.2f, 0.2f, 0.2f});
  EXPECT_EQ(text.color(), (engine::Color{0.2f, 0.2f, 0.2f, 0.2f}));
  engine::Sprite green;
  green.name = "btn_green";
  Util::SetSprite(button, &green);
  // The button has no sprite of its own; the image on the same object receives it.
  EXPECT_EQ(image.sprite(), &green);
}

TEST_F(UtilUi, PointerOverUiLayers) {
  Widget(5, 100, 100);
  Widget(3, 400, 100);
  Widget(0, 700, 100);
  struct Case {
    float x;
    bool over;
  } cases[] = {{100, true}, {400, true}, {700, false}, {1000, false}};
  // Layers 5 and 3 count as interface. The widget at 700 is hittable too, but its layer 0 does not
  // count, and at 1000 there is nothing.
  for (const Case& c : cases) {
    engine::Input::Press({c.x, 100});
    engine::Input::BeginFrame();
    EXPECT_EQ(Util::IsPointerOverUIObject(), c.over) << c.x;
    // Ends the press and lets a frame pass, so the next case starts with no pointer held.
    engine::Input::Release({c.x, 100});
    engine::Input::BeginFrame();
  }
}
