/*
 * Reads one panel template that holds a canvas, a fade group, a rectangle, an image, a text, a
 * button and a toggle, and compares each component of the instantiated copy with the JSON. The
 * image's sprite comes from a small atlas written to a test asset folder first. An empty log shows
 * that no field was reported while parsing.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/resources/Sprites.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/AssetRoot.h"

namespace {

// Adds nothing to UiTest; it only gives these tests a suite name of their own.
class WidgetTemplateTest : public uitest::UiTest {
 protected:
};

TEST_F(WidgetTemplateTest, WidgetsReadTheirFieldsFromTemplates) {
  testsupport::AssetRoot assets("widget-templates");
  // Written before the template is parsed so that the image's sprite can be found. The sprite path
  // joins the atlas's folder and the sprite's name, Tidewell/RefTextures/Coin; the atlas's own
  // name, Icons, is not part of it.
  assets.Write("Tidewell/RefTextures/Icons.atlas", R"({"sprites": [{"name": "Coin", "color": "#FFD54F"}]})");
  engine::LogCapture log;
  const auto original = engine::Template::Parse(R"({"name": "Panel", "components": [
      {"type": "engine.Canvas", "fields": {"sortingOrder": 3}},
      {"type": "engine.FadeGroup", "fields": {"alpha": 0.5, "interactable": false, "blocksPointer": false}}],
    "children": [
      {"name": "Bar", "components": [
        {"type": "engine.UiRect", "fields": {"rectSize": [300, 40], "pivot": [0, 0.5]}},
        {"type": "engine.Image", "fields": {"sprite": "Tidewell/RefTextures/Coin", "type": "Filled",
                                             "fillLevel": 0.25, "color": [1, 0, 0, 1], "pointerTarget": false}}]},
      {"name": "Label", "components": [{"type": "engine.Text", "fields": {"text": "+1.5K", "fontSize": 40}}]},
      {"name": "Go", "components": [{"type": "engine.Button", "fields": {"interactable": false}}]},
      {"name": "Sound", "components": [{"type": "engine.Toggle", "fields": {"isOn": true}}]}]})",
                                                "UI/Panel");
  ASSERT_NE(original, nullptr);
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
  engine::SceneObject& panel = engine::Instantiate(*original);
  EXPECT_EQ(panel.GetComponent<engine::Canvas>()->sortingOrder(), 3);
  const auto& group = *panel.GetComponent<engine::FadeGroup>();
  EXPECT_EQ(group.alpha(), 0.5f);
  EXPECT_FALSE(group.interactable());
  EXPECT_FALSE(group.blocksPointer());
  const auto& rect = *panel.Find("Bar")->GetComponent<engine::UiRect>();
  // The pivot places the rectangle around the object's origin: x starts at -0 * 300 = 0 and y at
  // -0.5 * 40 = -20, while the size stays 300 x 40.
  EXPECT_EQ(rect.rect(), (engine::Rect{0.0f, -20.0f, 300.0f, 40.0f}));
  const auto& image = *panel.Find("Bar")->GetComponent<engine::Image>();
  // Guards the dereference on the next line: a sprite path that finds nothing should fail here,
  // not crash.
  ASSERT_NE(image.sprite(), nullptr);
  EXPECT_EQ(image.sprite()->name, "Coin");
  EXPECT_EQ(image.type(), engine::Image::Type::Filled);
  EXPECT_EQ(image.fillLevel(), 0.25f);
  EXPECT_EQ(image.color(), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
  EXPECT_FALSE(image.pointerTarget());
  EXPECT_EQ(panel.Find("Label")->GetComponent<engine::Text>()->text(), "+1.5K");
  // Label has no UiRect entry in the template, and its text fields are read all the same.
  EXPECT_EQ(panel.Find("Label")->GetComponent<engine::Text>()->fontSize(), 40);
  EXPECT_FALSE(panel.Find("Go")->GetComponent<engine::Button>()->interactable());
  EXPECT_TRUE(panel.Find("Sound")->GetComponent<engine::Toggle>()->isOn());
}

}  // namespace
