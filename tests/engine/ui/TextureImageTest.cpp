/*
 * Checks TextureImage in three ways: its fields as read from template JSON, its own copy of a
 * texture, and its place in the list of widgets to draw. The template tests parse a JSON text
 * while capturing the log, instantiate the result and read the component from the copy. The others
 * build objects directly with the fixture's builders, then call the component or collect the
 * canvas's widgets. The fixture empties the template cache after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/TextureImage.h"
#include "engine/ui/Text.h"

using engine::TextureImage;
using engine::SceneObject;

namespace {

class TextureImageTest : public uitest::UiTest {
 protected:
  void TearDown() override {
    // The cache is static, so it outlives the fixture object; clearing it here keeps cached
    // templates from reaching the next test.
    engine::Template::ClearCache();
    UiTest::TearDown();
  }

  // Centres the rectangle on the parent's origin and returns the component, not the object;
  // callers that need the object go through sceneObject().
  static TextureImage& MakeTextureImage(const std::string& name, SceneObject& parent, engine::Vec2 size) {
    return MakeRect(name, parent, {0, 0}, size).AddComponent<TextureImage>();
  }
};

}  // namespace

// A template names the texture, the UV rectangle and the graphic's fields; the copy keeps them, and a
// raw image without a texture reads as none.
TEST_F(TextureImageTest, ATemplateGivesTheTextureAndUvRect) {
  // The capture must exist before Parse runs, or messages logged while parsing would be missed.
  engine::LogCapture log;
  const auto original = engine::Template::Parse(R"({"name": "Backdrop", "components": [
      {"type": "engine.Canvas"}],
    "children": [
      {"name": "Picture", "components": [
        {"type": "engine.UiRect", "fields": {"rectSize": [1080, 1920]}},
        {"type": "engine.TextureImage", "fields": {
          "texture": {"name": "park_bg", "width": 512, "height": 1024, "image": "Tidewell/Textures/park_bg.bmp"},
          "uvRect": {"x": 0.25, "width": 0.5}, "color": [1, 1, 1, 0.5], "pointerTarget": false}}]},
      {"name": "Plain", "components": [{"type": "engine.TextureImage", "fields": {"color": "#FF0000"}}]}]})",
                                                "UI/Backdrop");
  ASSERT_NE(original, nullptr);
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;

  const SceneObject& copy = engine::Instantiate(*original);
  const TextureImage& picture = *copy.Find("Picture")->GetComponent<TextureImage>();
  ASSERT_NE(picture.texture(), nullptr);
  EXPECT_EQ(picture.texture()->name, "park_bg");
  EXPECT_EQ(picture.texture()->width, 512);
  EXPECT_EQ(picture.texture()->height, 1024);
  EXPECT_EQ(picture.texture()->image, "Tidewell/Textures/park_bg.bmp");
  // The template gives only x 0.25 and width 0.5; y 0 and height 1 come from the full rectangle
  // {0, 0, 1, 1}, which the plain image shows unchanged below.
  EXPECT_EQ(picture.uvRect(), (engine::Rect{0.25f, 0.0f, 0.5f, 1.0f})) << "missing members keep the full rectangle";
  EXPECT_EQ(picture.color(), (engine::Color{1.0f, 1.0f, 1.0f, 0.5f}));
  EXPECT_FALSE(picture.pointerTarget());

  const TextureImage& plain = *copy.Find("Plain")->GetComponent<TextureImage>();
  EXPECT_EQ(plain.texture(), nullptr);
  EXPECT_EQ(plain.uvRect(), (engine::Rect{0.0f, 0.0f, 1.0f, 1.0f}));
  // A colour may be a list or a hex string; #FF0000 carries no alpha and reads as fully opaque.
  EXPECT_EQ(plain.color(), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
}

TEST_F(TextureImageTest, FieldsThatDoNotFitAreReportedAndKeepTheirValue) {
  engine::LogCapture log;
  // Three mistakes in two fields: a string where the texture object belongs, a string for the
  // number x, and the unknown member w. Parsing still has to return a usable object.
  const auto original = engine::Template::Parse(R"({"name": "Bad", "components": [
      {"type": "engine.TextureImage", "fields": {"texture": "park_bg", "uvRect": {"x": "left", "w": 1}}}]})",
                                                "UI/Bad");
  ASSERT_NE(original, nullptr);
  EXPECT_TRUE(log.Contains("texture")) << "a texture is an object";
  EXPECT_TRUE(log.Contains("uvRect")) << "a wrong or unknown UV member is named";
  const TextureImage& image = *engine::Instantiate(*original).GetComponent<TextureImage>();
  // A rejected field leaves the component as if the template had not named it: no texture and the
  // full UV rectangle.
  EXPECT_EQ(image.texture(), nullptr);
  EXPECT_EQ(image.uvRect(), (engine::Rect{0.0f, 0.0f, 1.0f, 1.0f}));
}

// Setting a texture copies it; null clears it.
TEST_F(TextureImageTest, SetTextureCopiesAndNullClears) {
  SceneObject& canvas = MakeCanvas("Canvas", 0);
  TextureImage& image = MakeTextureImage("Picture", canvas, {10, 10});
  {
    // This texture dies at the end of the inner block, so the name read afterwards must come from
    // the component's own copy; a stored pointer would dangle.
    const engine::Texture passing{"park_bg", 4, 4, "Tidewell/Textures/park_bg.bmp"};
    image.SetTexture(&passing);
  }
  ASSERT_NE(image.texture(), nullptr);
  EXPECT_EQ(image.texture()->name, "park_bg");
  image.SetTexture(nullptr);
  EXPECT_EQ(image.texture(), nullptr);
}

// Raw images are drawn in the hierarchy's order among the other widgets, faded by their groups; disabled
// or inactive ones are left out.
TEST_F(TextureImageTest, RawImagesComeInDrawingOrderWithTheOtherWidgets) {
  SceneObject& canvas = MakeCanvas("Canvas", 0);
  TextureImage& backdrop = MakeTextureImage("Backdrop", canvas, {1080, 1920});
  // As a child of Backdrop, Title is drawn after its parent but before Button, the parent's next
  // sibling.
  MakeRect("Title", backdrop.sceneObject(), {0, 0}, {200, 50}).AddComponent<engine::Text>();
  MakeImage("Button", canvas, {0, 0}, {100, 100});
  // Faded has a rectangle and a group but no graphic, so it is missing from the list itself and
  // only passes its alpha on to Overlay.
  SceneObject& faded = MakeRect("Faded", canvas, {0, 0}, {10, 10});
  faded.AddComponent<engine::FadeGroup>().SetAlpha(0.5f);
  MakeTextureImage("Overlay", faded, {10, 10});
  // The two ways of being left out: here the component is disabled, on the next line its whole
  // object is inactive.
  MakeTextureImage("Off", canvas, {10, 10}).SetEnabled(false);
  MakeTextureImage("Asleep", canvas, {10, 10}).sceneObject().SetActive(false);

  std::vector<engine::WidgetDraw> widgets;
  engine::Renderer::CollectWidgets(*canvas.GetComponent<engine::Canvas>(), widgets);
  std::vector<std::string> names;
  for (const engine::WidgetDraw& widget : widgets) names.push_back(widget.graphic->sceneObject().name());
  EXPECT_EQ(names, (std::vector<std::string>{"Backdrop", "Title", "Button", "Overlay"}));
  // Stops the test on a wrong count, before the indexing below could run past the end.
  ASSERT_EQ(widgets.size(), 4u);
  EXPECT_EQ(widgets[0].graphic, &backdrop);
  // Centred on the canvas origin, the corner lies half the size away: -1080 / 2 = -540 and -1920 /
  // 2 = -960.
  EXPECT_EQ(widgets[0].screenRect, (engine::Rect{-540.0f, -960.0f, 1080.0f, 1920.0f}));
  EXPECT_EQ(widgets[3].groupAlpha, 0.5f);
}
