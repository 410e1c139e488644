/*
 * Writes atlas and SVG files below a temporary asset root and checks the sprites that
 * Sprites::Find makes of them. A sprite's path is the folder of its atlas plus its own name; the
 * atlas file's name plays no part. Faulty entries are logged and skipped without losing their
 * neighbours. Sprites keeps static state, so the tests reset it before they set up their root.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/resources/Sprites.h"
#include "engine/resources/SvgSize.h"
#include "support/AssetRoot.h"

TEST(Sprites, AtlasSpritesResolveByPathIgnoringCaseAndBadEntriesAreSkipped) {
  engine::Log::SetStderrEnabled(false);
  engine::Sprites::Reset();
  testsupport::AssetRoot assets("sprites");
  // Of five entries two survive: Bad has a colour that is not in hex form, the fourth has no name,
  // and the second Coin repeats a path already taken.
  assets.Write("Tidewell/RefTextures/Icons.atlas", R"({"sprites": [
      {"name": "Coin", "size": [64, 32], "color": "#FFD54F"},
      {"name": "Gem", "image": "gem.png"},
      {"name": "Bad", "color": "gold"},
      {"size": [1, 1]},
      {"name": "Coin", "color": "#000000"}]})");
  // Valid JSON, but an array where an object with "sprites" is expected, so the whole atlas is
  // refused while the other one still loads.
  assets.Write("Broken.atlas", "[]");
  // The capture must be in place before the first Find, so that the messages from reading the
  // atlases reach it.
  engine::LogCapture log;

  const engine::Sprite* coin = engine::Sprites::Find("tidewell/reftextures/coin");
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->name, "Coin");
  EXPECT_EQ(coin->path, "Tidewell/RefTextures/Coin");
  EXPECT_EQ(coin->width, 64);
  EXPECT_EQ(coin->height, 32);
  // FF, D5 and 4F are 255, 213 and 79, divided by 255; alpha is 1 when the colour gives none.
  EXPECT_EQ(coin->color, (engine::Color{1.0f, 213.0f / 255.0f, 79.0f / 255.0f, 1.0f}));
  ASSERT_TRUE(engine::Sprites::Find("Tidewell/RefTextures/Gem"));
  EXPECT_EQ(engine::Sprites::Find("Tidewell/RefTextures/Gem")->image, "gem.png");
  EXPECT_FALSE(engine::Sprites::Find("Tidewell/RefTextures/Bad"));
  EXPECT_FALSE(engine::Sprites::Find("Coin"));

  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Sprite atlas Tidewell/RefTextures/Icons: sprite skipped, Bad: color"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "sprite skipped, an entry has no name"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Tidewell/RefTextures/Coin is defined twice; the first stays"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Sprite atlas Broken not read"));

  // A second atlas in the same folder adds to the same path prefix, so Star sits beside Coin.
  assets.Write("Tidewell/RefTextures/More.atlas", R"({"sprites": [{"name": "Star", "color": "#FFFFFF"}]})");
  EXPECT_TRUE(engine::Sprites::Find("Tidewell/RefTextures/Star")) << "a new root is read again";
}

// A sprite whose atlas gives no size takes its SVG image's: the root's width and height, else its view box.
TEST(Sprites, SvgImagesGiveTheSizeTheAtlasLeavesOut) {
  engine::Log::SetStderrEnabled(false);
  engine::Sprites::Reset();
  testsupport::AssetRoot assets("svgsprites");
  assets.Write("Art/Icons.atlas", R"({"sprites": [
      {"name": "Coin", "image": "Coin.svg"},
      {"name": "Panel", "image": "Panel.svg", "size": [10, 20]},
      {"name": "Lost", "image": "Lost.svg"}]})");
  // The image is looked up beside its atlas. A "px" suffix counts as plain pixels, and the start
  // tag is enough: the missing end tag does no harm.
  assets.Write("Art/Coin.svg", R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width="64" height="48px">)");
  assets.Write("Art/Panel.svg", R"(<svg width="1" height="1"/>)");
  engine::LogCapture log;
  EXPECT_EQ(engine::Sprites::Find("Art/Coin")->width, 64);
  EXPECT_EQ(engine::Sprites::Find("Art/Coin")->height, 48);
  EXPECT_EQ(engine::Sprites::Find("Art/Panel")->width, 10) << "the atlas's size stays";
  // Lost.svg does not exist. The sprite stays usable with size 0 and a warning is logged.
  EXPECT_EQ(engine::Sprites::Find("Art/Lost")->width, 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Sprite Art/Lost: no size from its image"));

  struct Case {
    const char* text;
    std::optional<engine::PixelSize> size;
  };
  // Width and height win over the view box, whose third and fourth numbers serve otherwise, as
  // with "50%". In the fourth case stroke-width must not pass for width, and "3mm" is not a pixel
  // size, so with no view box there is no result. Zero sizes, a tag without its closing bracket
  // and a different root element give none either.
  const Case cases[] = {
      {R"(<svg viewBox="0 0 96 32">)", engine::PixelSize{96, 32}},
      {R"(<svg width='20' height='30' viewBox="0 0 96 32">)", engine::PixelSize{20, 30}},
      {R"(<svg width="50%" height="30" viewBox="0,0,8,9">)", engine::PixelSize{8, 9}},
      {R"(<svg stroke-width="2" width="3mm" height="4">)", std::nullopt},
      {R"(<svg width="0" height="0">)", std::nullopt},
      {R"(<svg width="5" height="5")", std::nullopt},
      {"<html>", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::SvgSize(c.text), c.size) << c.text;
}
