/*
 * Walks the .atlas files under the shipped asset root, resolves each listed sprite by path,
 * rasterises its SVG with SDL2_image and checks the result against the size recorded for the
 * sprite.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"
#include "engine/sdl/SdlHandles.h"

// Every sprite of the shipped atlases names an image that SDL2_image draws at the sprite's size, and the
// picture is not empty.
TEST(ShippedArt, EverySpriteImageLoadsAtItsSize) {
  engine::Log::SetStderrEnabled(false);
  engine::Sprites::Reset();
  engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR);
  int checked = 0;
  for (const std::string& atlas : engine::Resources::PathsWithExtension(".atlas")) {
    const auto text = engine::Resources::LoadFile(atlas, ".atlas");
    ASSERT_TRUE(text) << atlas;
    const nlohmann::json sprites = nlohmann::json::parse(*text)["sprites"];
    for (const auto& entry : sprites) {
      // A sprite's path is its atlas's folder plus its name: "UI/Icons.atlas" with "Coin" gives
      // "UI/Coin".
      const std::string path = atlas.substr(0, atlas.rfind('/') + 1) + entry["name"].get<std::string>();
      const engine::Sprite* sprite = engine::Sprites::Find(path);
      ASSERT_TRUE(sprite) << path;
      ASSERT_FALSE(sprite->image.empty()) << path << " has no image";
      ASSERT_GT(sprite->width, 0) << path;
      const std::string file =
          (engine::Resources::Root() / atlas.substr(0, atlas.rfind('/')) / sprite->image).string();
      SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
      ASSERT_TRUE(source) << file;
      engine::SdlHandle<SDL_Surface> picture(IMG_LoadSizedSVG_RW(source, sprite->width, sprite->height));
      // The loader leaves the stream open, so it is closed here, before the assertion can leave
      // the test early.
      SDL_RWclose(source);
      ASSERT_TRUE(picture) << file << ": " << IMG_GetError();
      EXPECT_EQ(picture->w, sprite->width) << path;
      EXPECT_EQ(picture->h, sprite->height) << path;
      // RGBA32 fixes the byte order as R, G, B, A, which puts alpha at offset 3 on any platform.
      engine::SdlHandle<SDL_Surface> pixels(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
      const auto* bytes = static_cast<const Uint8*>(pixels->pixels);
      // Rows are stepped by pitch because they may be padded; 64 x 64 with a pitch of 256 gives 32
      // * 256 + 32 * 4 = 8320.
      const int middle = (pixels->h / 2) * pixels->pitch + (pixels->w / 2) * 4;
      EXPECT_GT(bytes[middle + 3], 0) << path << " is empty in the middle";
      ++checked;
    }
  }
  // Without this, an asset root with no atlases would pass unchecked.
  EXPECT_GT(checked, 0);
  engine::Resources::SetRoot({});
}
