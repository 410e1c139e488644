#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/anim/Spline.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/render/DisplaySettings.h"
#include "engine/render/Shape.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "support/ShapeObjects.h"

using engine::Camera;
using engine::Color;
using engine::SceneObject;
using engine::Shape;
using engine::ShapeKind;
using engine::Vec3;

namespace {

constexpr int kWidth = 180;
constexpr int kHeight = 320;

// A small park: sky, a ground plane, a pool of water in the middle, a sphere, a capsule and a slide,
// seen by a camera at (0, 10, -10) pitched 45 degrees down; drawn by the windowed renderer into a
// surface through SDL's software renderer.
class OffscreenDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetStderrEnabled(false);
    engine::Scene::Reset();
    engine::Screen::SetSize(kWidth, kHeight);
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(surface_) << SDL_GetError();
    target_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    ASSERT_TRUE(target_) << SDL_GetError();
    drawer_ = std::make_unique<engine::SdlRenderer>(*target_, kWidth, kHeight, "");

    SceneObject& eye = SceneObject::Create("Main Camera");
    eye.SetPosition({0, 10, -10});
    eye.SetEulerAngles({45, 0, 0});
    camera_ = &eye.AddComponent<Camera>();
    camera_->SetBackgroundColor(kSky);
    Add("Ground", ShapeKind::Plane, {40, 0, 40}, {0, 0, 0}, kGrass);
    Add("Pool", ShapeKind::Box, {4, 0.5f, 4}, {0, 0.25f, 0}, kWater);
    Add("Visitor", ShapeKind::Capsule, {0.6f, 1.8f, 0}, {-2.5f, 0.9f, -3}, kVisitor);
    Add("Ball", ShapeKind::Sphere, {1.5f, 0, 0}, {4, 0.75f, 2}, kBall);
    Shape& slide = Add("Slide", ShapeKind::Tube, {1, 0, 0}, {0, 0, 0}, kSlide);
    auto& spline = slide.sceneObject().AddComponent<engine::Spline>();
    spline.SetPoints({{-6, 3, 6}, {-3, 2, 5}, {0, 1, 6}});
    slide.path = engine::Ref<engine::Spline>(spline);
    slide_ = &spline;
  }
  void TearDown() override {
    drawer_.reset();
    engine::Canvas::ClearRegistry();
    engine::Scene::Reset();
    engine::Screen::Reset();
  }

  static Shape& Add(const char* name, ShapeKind kind, Vec3 size, Vec3 at, Color color) {
    return testsupport::AddShape(name, kind, size, at, color);
  }

  // The colour at a screen point from the bottom left, as the camera's projection gives it.
  SDL_Color At(float x, float y) const {
    const int px = static_cast<int>(x), py = kHeight - 1 - static_cast<int>(y);
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + py * surface_->pitch;
    const Uint8* p = row + px * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  SDL_Color Seen(Vec3 world) const {
    const Vec3 screen = camera_->WorldToScreen(world);
    return At(screen.x, screen.y);
  }

  // Which of the scene's colours a pixel shows: the one whose hue (channel ratios) it keeps.
  static bool Looks(SDL_Color pixel, Color colour) {
    const float total = static_cast<float>(pixel.r + pixel.g + pixel.b) + 1e-3f;
    const float want = colour.r + colour.g + colour.b;
    return std::abs(pixel.r / total - colour.r / want) < 0.04f && std::abs(pixel.g / total - colour.g / want) < 0.04f &&
           std::abs(pixel.b / total - colour.b / want) < 0.04f;
  }

  void Draw() { drawer_->RenderFrame(); }

  static constexpr Color kSky{0.5f, 0.7f, 0.95f, 1};
  static constexpr Color kGrass{0.3f, 0.7f, 0.2f, 1};
  static constexpr Color kWater{0.1f, 0.45f, 0.9f, 1};
  static constexpr Color kVisitor{0.9f, 0.3f, 0.2f, 1};
  static constexpr Color kBall{0.95f, 0.85f, 0.1f, 1};
  static constexpr Color kSlide{0.9f, 0.2f, 0.7f, 1};

  engine::SdlHandle<SDL_Surface> surface_;
  engine::SdlHandle<SDL_Renderer> target_;
  std::unique_ptr<engine::SdlRenderer> drawer_;
  Camera* camera_ = nullptr;
  engine::Spline* slide_ = nullptr;
};

}  // namespace

// Sky beyond the ground, grass around the pool, water in the middle, and every shape where the camera
// puts it.
TEST_F(OffscreenDrawingTest, EachShapeIsSeenWhereTheCameraPutsIt) {
  Draw();
  EXPECT_TRUE(Looks(At(kWidth / 2.0f, kHeight - 2.0f), kSky));
  EXPECT_TRUE(Looks(Seen({2.5f, 0, -4}), kGrass));
  EXPECT_TRUE(Looks(Seen({0, 0.5f, 0}), kWater));
  EXPECT_TRUE(Looks(Seen({-2.5f, 0.9f, -3}), kVisitor));
  EXPECT_TRUE(Looks(Seen({4, 0.75f, 2}), kBall));
  EXPECT_TRUE(Looks(Seen(slide_->PointAtPercent(0.5f)), kSlide));
}

// Shadows darken the floor round a shape's foot: hard ones evenly to just past its outline, hard and soft
// ones less towards the rim and a little further out, none while off; a shape that rises casts a fainter one.
TEST_F(OffscreenDrawingTest, ShadowsLieOnTheFloorRoundAShapesFootByTheMode) {
  using engine::DisplaySettings;
  using engine::ShadowMode;
  // On the floor in front of the ball (radius 0.75, standing at (4, 0, 2)): just inside its outline, and
  // past the reach of a hard shadow.
  const Vec3 nearRim{4, 0, 2 - 0.7f}, beyond{4, 0, 2 - 0.87f};
  const auto light = [&](Vec3 at) {
    const SDL_Color pixel = Seen(at);
    EXPECT_TRUE(Looks(pixel, kGrass));
    return pixel.r + pixel.g + pixel.b;
  };
  const auto drawIn = [&](ShadowMode mode) {
    DisplaySettings::SetShadowMode(mode);
    Draw();
  };
  drawIn(ShadowMode::Off);
  const int offRim = light(nearRim), offBeyond = light(beyond);
  drawIn(ShadowMode::Hard);
  const int hardRim = light(nearRim), hardBeyond = light(beyond);
  drawIn(ShadowMode::HardAndSoft);
  const int softRim = light(nearRim), softBeyond = light(beyond);
  EXPECT_LT(hardRim, softRim);
  EXPECT_LT(softRim, offRim);
  EXPECT_EQ(hardBeyond, offBeyond);
  EXPECT_LT(softBeyond, offBeyond);

  engine::Scene::Find("Ball")->SetPosition({4, 4.75f, 2});
  Draw();
  const int raisedRim = light(nearRim);
  EXPECT_GT(raisedRim, softRim);
  EXPECT_LT(raisedRim, offRim);
  DisplaySettings::Reset();
}

// A shadow lies on its shape's floor only: where it would reach past the floor's edge, the ground below
// keeps its light.
TEST_F(OffscreenDrawingTest, AShadowEndsAtTheEdgeOfItsFloor) {
  using engine::DisplaySettings;
  constexpr Color kDeck{0.8f, 0.6f, 0.4f, 1};
  Add("Deck", ShapeKind::Plane, {2, 0, 2}, {-5, 0.05f, 3}, kDeck);
  engine::Scene::Find("Ball")->SetPosition({-4.2f, 0.8f, 3});
  // In front of the ball, as far from its middle on either side of the deck's edge (x = -4).
  const Vec3 onDeck{-4.6f, 0.05f, 2.4f}, offDeck{-3.8f, 0, 2.4f};
  const auto light = [&](Vec3 at, Color colour) {
    const SDL_Color pixel = Seen(at);
    EXPECT_TRUE(Looks(pixel, colour));
    return pixel.r + pixel.g + pixel.b;
  };
  DisplaySettings::SetShadowMode(engine::ShadowMode::Off);
  Draw();
  const int deckLit = light(onDeck, kDeck), grassLit = light(offDeck, kGrass);
  DisplaySettings::SetShadowMode(engine::ShadowMode::HardAndSoft);
  Draw();
  EXPECT_LT(light(onDeck, kDeck), deckLit);
  EXPECT_EQ(light(offDeck, kGrass), grassLit);
  DisplaySettings::Reset();
}

// A world camera that follows the render scale is drawn at that share of the resolution and stretched over
// the screen, so its edges blur over several pixels; one that does not follow, and the UI, stay sharp.
TEST_F(OffscreenDrawingTest, AFollowingCameraDrawsTheWorldAtTheRenderScale) {
  using engine::DisplaySettings;
  SceneObject& root = SceneObject::Create("Canvas");
  root.AddComponent<engine::Canvas>();
  SceneObject& badge = SceneObject::Create("Badge", &root);
  badge.AddComponent<engine::UiRect>().SetRectSize({40, 40});
  badge.SetPosition({40, 280, 0});
  badge.AddComponent<engine::Image>().SetColor({1, 1, 1, 1});
  // Pixels across the ball's middle row that are neither ball nor grass.
  const auto blurred = [&] {
    const Vec3 middle = camera_->WorldToScreen({4, 0.75f, 2});
    int mixed = 0;
    for (float x = middle.x - 25; x <= middle.x + 25; x += 1) {
      const SDL_Color pixel = At(x, middle.y);
      if (!Looks(pixel, kBall) && !Looks(pixel, kGrass)) ++mixed;
    }
    return mixed;
  };
  DisplaySettings::SetRenderScale(0.25f, 0.25f);
  Draw();
  EXPECT_LE(blurred(), 2);
  camera_->SetFollowsRenderScale(true);
  Draw();
  EXPECT_GE(blurred(), 4);
  EXPECT_TRUE(Looks(At(kWidth / 2.0f, kHeight - 2.0f), kSky));
  const SDL_Color corner = At(21, 261);
  EXPECT_EQ(corner.r + corner.g + corner.b, 3 * 255);
  DisplaySettings::SetRenderScale(1, 1);
  Draw();
  EXPECT_LE(blurred(), 2);
  DisplaySettings::Reset();
}

// A near shape covers a far one whatever their order in the scene; switched off, it shows what is behind.
TEST_F(OffscreenDrawingTest, NearerShapesCoverFartherOnes) {
  // Between the camera and the pool's middle, made after the pool.
  const Vec3 between{0, 5, -5};
  Shape& crate = Add("Crate", ShapeKind::Box, {1, 1, 1}, between, kBall);
  Draw();
  EXPECT_TRUE(Looks(Seen({0, 0.5f, 0}), kBall));
  crate.SetEnabled(false);
  Draw();
  EXPECT_TRUE(Looks(Seen({0, 0.5f, 0}), kWater));
}

// Per-face shading tells the faces of a box apart; flat shading does not.
TEST_F(OffscreenDrawingTest, PerFaceShadingTellsFacesApart) {
  Shape& block = Add("Block", ShapeKind::Box, {2, 2, 2}, {2, 1, -3.5f}, kBall);
  const auto top = [&] { return Seen({2, 2, -3.5f}); };
  const auto front = [&] { return Seen({2, 1, -4.5f}); };
  Draw();
  EXPECT_NE(top().r, front().r);
  block.shading = engine::ShapeShading::Flat;
  Draw();
  EXPECT_EQ(top().r, front().r);
}

// The UI is drawn over the world.
TEST_F(OffscreenDrawingTest, CanvasesAreDrawnOverTheWorld) {
  SceneObject& root = SceneObject::Create("Canvas");
  root.AddComponent<engine::Canvas>();
  SceneObject& badge = SceneObject::Create("Badge", &root);
  badge.AddComponent<engine::UiRect>().SetRectSize({40, 40});
  badge.SetPosition({kWidth / 2.0f, kHeight / 2.0f, 0});
  badge.AddComponent<engine::Image>().SetColor({1, 1, 1, 1});
  Draw();
  const SDL_Color middle = At(kWidth / 2.0f, kHeight / 2.0f);
  EXPECT_EQ(middle.r, 255);
  EXPECT_EQ(middle.g, 255);
  EXPECT_EQ(middle.b, 255);
}

// A textured shape shows its sprite's picture tinted by its colour.
TEST_F(OffscreenDrawingTest, TexturedShapesShowTheirSprite) {
  engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR);
  Shape& mat = Add("Coin mat", ShapeKind::Plane, {2, 0, 2}, {-1, 0.05f, -5}, {1, 1, 1, 1});
  mat.texture = engine::Sprites::Find("Tidewell/RefTextures/Coin");
  ASSERT_TRUE(mat.texture);
  Draw();
  const SDL_Color gold = Seen({-1, 0.05f, -5});
  EXPECT_GT(gold.r - gold.b, 40) << "the coin's gold";
  mat.texture = nullptr;
  Draw();
  const SDL_Color white = Seen({-1, 0.05f, -5});
  EXPECT_EQ(white.r, white.b);
  engine::Resources::SetRoot({});
}

// A world canvas is seen through the world camera where its widgets lie, over every shape, even one
// nearer the camera; a screen canvas is over it; behind the camera it is not drawn.
TEST_F(OffscreenDrawingTest, WorldCanvasesAreSeenThroughTheCameraOverTheWorld) {
  SceneObject& panel = SceneObject::Create("Panel");
  panel.AddComponent<engine::Canvas>().SetInWorld(true);
  panel.SetPosition({0, 1, 0});
  panel.SetRotation(camera_->sceneObject().rotation());
  panel.SetLocalScale({0.01f, 0.01f, 0.01f});
  SceneObject& card = SceneObject::Create("Card", &panel);
  card.AddComponent<engine::UiRect>().SetRectSize({300, 200});
  card.AddComponent<engine::Image>().SetColor(kBall);
  Add("Crate", ShapeKind::Box, {1, 1, 1}, {0, 3, -2}, kVisitor);
  Draw();
  EXPECT_TRUE(Looks(Seen({0, 1, 0}), kBall));
  EXPECT_TRUE(Looks(Seen(panel.LocalToWorld({140, 90, 0})), kBall));
  EXPECT_TRUE(Looks(Seen(panel.LocalToWorld({170, 0, 0})), kWater));

  SceneObject& hud = SceneObject::Create("Hud");
  hud.AddComponent<engine::Canvas>();
  SceneObject& badge = SceneObject::Create("Badge", &hud);
  badge.AddComponent<engine::UiRect>().SetRectSize({10, 10});
  const Vec3 middle = camera_->WorldToScreen({0, 1, 0});
  badge.SetPosition({middle.x, middle.y, 0});
  badge.AddComponent<engine::Image>().SetColor(kSlide);
  Draw();
  EXPECT_TRUE(Looks(Seen({0, 1, 0}), kSlide));

  hud.SetActive(false);
  camera_->sceneObject().SetEulerAngles({45, 180, 0});
  Draw();
  EXPECT_TRUE(Looks(At(kWidth / 2.0f, kHeight / 4.0f), kGrass));
}
