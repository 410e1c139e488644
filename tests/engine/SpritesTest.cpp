#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/resources/Sprites.h"
#include "support/AssetRoot.h"

TEST(Sprites, AtlasSpritesResolveByPathIgnoringCaseAndBadEntriesAreSkipped) {
  engine::Log::SetStderrEnabled(false);
  engine::Sprites::Reset();
  testsupport::AssetRoot assets("sprites");
  assets.Write("Tidewell/RefTextures/Icons.atlas", R"({"sprites": [
      {"name": "Coin", "size": [64, 32], "color": "#FFD54F"},
      {"name": "Gem", "image": "gem.png"},
      {"name": "Bad", "color": "gold"},
      {"size": [1, 1]},
      {"name": "Coin", "color": "#000000"}]})");
  assets.Write("Broken.atlas", "[]");
  engine::LogCapture log;

  const engine::Sprite* coin = engine::Sprites::Find("tidewell/reftextures/coin");
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->name, "Coin");
  EXPECT_EQ(coin->path, "Tidewell/RefTextures/Coin");
  EXPECT_EQ(coin->width, 64);
  EXPECT_EQ(coin->height, 32);
  EXPECT_EQ(coin->color, (engine::Color{1.0f, 213.0f / 255.0f, 79.0f / 255.0f, 1.0f}));
  ASSERT_TRUE(engine::Sprites::Find("Tidewell/RefTextures/Gem"));
  EXPECT_EQ(engine::Sprites::Find("Tidewell/RefTextures/Gem")->image, "gem.png");
  EXPECT_FALSE(engine::Sprites::Find("Tidewell/RefTextures/Bad"));
  EXPECT_FALSE(engine::Sprites::Find("Coin"));

  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Sprite atlas Tidewell/RefTextures/Icons: sprite skipped, Bad: color"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "sprite skipped, an entry has no name"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Tidewell/RefTextures/Coin is defined twice; the first stays"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Sprite atlas Broken not read"));

  assets.Write("Tidewell/RefTextures/More.atlas", R"({"sprites": [{"name": "Star", "color": "#FFFFFF"}]})");
  EXPECT_TRUE(engine::Sprites::Find("Tidewell/RefTextures/Star")) << "a new root is read again";
}
