#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Shape.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/SdlHandles.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "park/agents/Customer.h"
#include "park/model/CoinMgr.h"
#include "park/model/ProducerBlockInfo.h"
#include "park/scene/BlockArtViews.h"
#include "park/scene/ProducerBlock.h"
#include "shell/GameLaunch.h"
#include "shell/ShellFixture.h"
#include "shell/StartupScene.h"

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

// A quarter of the logical screen, the same shape.
constexpr int kWidth = 270;
constexpr int kHeight = 480;

// The shipped game booted with the windowed renderer drawing every frame into a surface through SDL's
// software renderer.
class ShippedGameDrawingTest : public ShellTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR);
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(surface_) << SDL_GetError();
    target_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    ASSERT_TRUE(target_) << SDL_GetError();
    drawer_ = std::make_unique<engine::SdlRenderer>(*target_, engine::Screen::width(), engine::Screen::height(),
                                                    TIDEWELL_FONT_FILE);
    player.SetRenderer(drawer_.get());
    ASSERT_TRUE(Tidewell::LoadStartupScene());
    for (int frame = 0; frame < 60 && !Tidewell::GameLaunch::Instance()->inited; ++frame) player.Step(0.05f);
    ASSERT_TRUE(Tidewell::GameLaunch::Instance()->inited);
    Steps(20);
  }
  void TearDown() override {
    player.SetRenderer(nullptr);
    drawer_.reset();
    TTF_Quit();
  }

  void Steps(int frames) {
    for (int frame = 0; frame < frames; ++frame) player.Step(0.05f);
  }
  // A press and a release at the screen point within one frame, then a few frames.
  void Click(Vec2 screen) {
    engine::Input::Press(screen);
    engine::Input::Release(screen);
    Steps(3);
  }

  // The colour drawn at a screen point from the bottom left of the logical screen.
  SDL_Color At(Vec2 screen) const {
    const int px = std::clamp(static_cast<int>(screen.x * kWidth / static_cast<float>(engine::Screen::width())), 0, kWidth - 1);
    const int py = std::clamp(
        kHeight - 1 - static_cast<int>(screen.y * kHeight / static_cast<float>(engine::Screen::height())), 0, kHeight - 1);
    const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + py * surface_->pitch + px * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  static Vec2 Seen(Vec3 world) {
    const Vec3 screen = engine::Camera::WorldCamera()->WorldToScreen(world);
    return {screen.x, screen.y};
  }
  // Whether a pixel keeps the colour's hue: shading darkens all channels alike.
  static bool Looks(SDL_Color pixel, Color colour) {
    const float total = static_cast<float>(pixel.r + pixel.g + pixel.b) + 1e-3f;
    const float want = colour.r + colour.g + colour.b;
    return std::abs(pixel.r / total - colour.r / want) < 0.03f && std::abs(pixel.g / total - colour.g / want) < 0.03f &&
           std::abs(pixel.b / total - colour.b / want) < 0.03f;
  }
  // The share of the surface's pixels that pass the test.
  double Share(const std::function<bool(SDL_Color)>& test) const {
    int count = 0;
    for (int y = 0; y < kHeight; ++y) {
      const Uint8* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
      for (int x = 0; x < kWidth; ++x) count += test({row[x * 4], row[x * 4 + 1], row[x * 4 + 2], 255}) ? 1 : 0;
    }
    return static_cast<double>(count) / (kWidth * kHeight);
  }

  static Tidewell::ProducerBlock& BlockA() {
    for (Tidewell::ProducerBlock* block : engine::Scene::FindComponents<Tidewell::ProducerBlock>()) {
      if (block->mProducerType == Tidewell::ProducerType::A) return *block;
    }
    throw std::runtime_error("no block A");
  }
  template <typename T>
  static T& Named(const std::string& name) {
    for (T* component : engine::Scene::FindComponents<T>()) {
      if (component->sceneObject().name() == name) return *component;
    }
    throw std::runtime_error("nothing named " + name);
  }

  engine::SdlHandle<SDL_Surface> surface_;
  engine::SdlHandle<SDL_Renderer> target_;
  std::unique_ptr<engine::SdlRenderer> drawer_;
};

}  // namespace

// The park's ground fills much of the picture, and once the first block stands its pool's water shows.
TEST_F(ShippedGameDrawingTest, TheParksGroundAndWaterAreVisible) {
  const Color ground = Named<engine::Shape>("Ground").color;
  EXPECT_GT(Share([&](SDL_Color p) { return Looks(p, ground); }), 0.2);

  Tidewell::ProducerBlock& block = BlockA();
  Tidewell::CoinMgr::Instance()->AddCoin(block.mProducerBlockInfo()->UnlockCost());
  block.mProducerBlockInfo()->Unlock();
  Steps(3);
  SceneObject* pool = block.mUnlocked.Get()->Find("Pool");
  ASSERT_NE(pool, nullptr);
  const Color water = pool->GetComponent<engine::Shape>()->color;
  // The top of the pool, on the side of the block's tower.
  EXPECT_TRUE(Looks(At(Seen(pool->LocalToWorld({0, 0.5f, -0.3f}))), water));
  EXPECT_GT(Share([&](SDL_Color p) { return Looks(p, water); }), 0.005);
}

// The currency bar's coin count is drawn: its rectangle holds the text's colour, which goes with the text.
TEST_F(ShippedGameDrawingTest, TheCurrencyBarShowsItsText) {
  engine::Text& coins = Named<engine::Text>("txtCoin");
  ASSERT_FALSE(coins.text().empty());
  const engine::UiRect& rect = *coins.sceneObject().GetComponent<engine::UiRect>();
  const Vec2 centre = rect.ScreenCenter();
  const Vec2 half = rect.rectSize() * 0.5f;
  const auto lit = [&] {
    int count = 0;
    for (float y = centre.y - half.y; y < centre.y + half.y; y += 2.0f) {
      for (float x = centre.x - half.x; x < centre.x + half.x; x += 2.0f) {
        const SDL_Color p = At({x, y});
        count += (p.r > 230 && p.g > 230 && p.b > 230) ? 1 : 0;
      }
    }
    return count;
  };
  EXPECT_GT(lit(), 20);
  coins.SetText("");
  Steps(1);
  EXPECT_EQ(lit(), 0);
}

// A tap on the locked first block opens its panel in the world above it; a click on the panel's unlock
// button, where the camera shows it, unlocks the block.
TEST_F(ShippedGameDrawingTest, AClickOnALockedBlocksPanelUnlocksIt) {
  Tidewell::ProducerBlock& block = BlockA();
  Tidewell::ProducerBlockInfo& info = *block.mProducerBlockInfo();
  ASSERT_FALSE(info.mIsUnlocked());
  Tidewell::CoinMgr::Instance()->AddCoin(info.UnlockCost());
  Click(Seen(block.sceneObject().position() + Vec3{0, 1.5f, 2.5f}));
  Tidewell::NibBlockLockArtView& panel = *block.mNibBlockLockArtView.Get();
  ASSERT_TRUE(panel.sceneObject().IsActiveInTree());

  engine::SceneObject& button = panel.mUnlockedBtn.Get()->sceneObject();
  const Vec2 at = button.GetComponent<engine::UiRect>()->ScreenCenter();
  const SDL_Color shown = At(at);
  button.SetActive(false);
  Steps(1);
  const SDL_Color hidden = At(at);
  EXPECT_NE(std::tuple(shown.r, shown.g, shown.b), std::tuple(hidden.r, hidden.g, hidden.b)) << "the button is drawn";
  button.SetActive(true);
  Steps(1);

  Click(at);
  EXPECT_TRUE(info.mIsUnlocked());
  EXPECT_FALSE(panel.sceneObject().IsActiveInTree());
  EXPECT_FALSE(block.mNibBlockUnlockArtView.Get()->sceneObject().IsActiveInTree()) << "the block under it took the click";
}

// Visitors walk: seconds apart, a visitor's body is drawn somewhere else on the screen.
TEST_F(ShippedGameDrawingTest, VisitorsAreDrawnAtOtherPlacesSecondsApart) {
  Tidewell::ProducerBlock& block = BlockA();
  Tidewell::CoinMgr::Instance()->AddCoin(block.mProducerBlockInfo()->UnlockCost());
  block.mProducerBlockInfo()->Unlock();
  Steps(100);
  struct Sighting {
    engine::Ref<engine::Shape> body;
    Vec2 at;
  };
  const auto onScreen = [](Vec2 p) {
    return p.x > 0 && p.y > 0 && p.x < static_cast<float>(engine::Screen::width()) &&
           p.y < static_cast<float>(engine::Screen::height());
  };
  std::vector<Sighting> seen;
  for (Tidewell::Customer* visitor : engine::Scene::FindComponents<Tidewell::Customer>()) {
    for (engine::Shape* body : visitor->sceneObject().FindComponentsBelow<engine::Shape>()) {
      const Vec2 at = Seen(body->sceneObject().position());
      if (onScreen(at) && Looks(At(at), body->color)) seen.push_back({engine::Ref<engine::Shape>(*body), at});
    }
  }
  ASSERT_FALSE(seen.empty()) << "no visitor is drawn";
  Steps(60);
  int moved = 0;
  for (const Sighting& sighting : seen) {
    const engine::Shape* body = sighting.body.Get();
    if (!body) continue;
    const Vec2 at = Seen(body->sceneObject().position());
    if ((at - sighting.at).Magnitude() > 20.0f && onScreen(at) && Looks(At(at), body->color)) ++moved;
  }
  EXPECT_GT(moved, 0);
}
