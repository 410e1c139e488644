/*
 * Checks how GameLaunch picks sprites for task kinds and block types: an entry in the matching map
 * wins, and otherwise the default sprite is returned. One test fills the maps by hand. The other
 * loads the launch scene and walks both enum tables, so a value added to an enum without an icon
 * in the scene fails there.
 */
#include <gtest/gtest.h>

#include "engine/core/EnumTable.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "shell/GameLaunch.h"
#include "shell/ShellFixture.h"

namespace {

using Tidewell::GameLaunch;
using Tidewell::ProducerType;
using Tidewell::TaskType;

class GameLaunchSpritesTest : public ShellTest {};

TEST_F(GameLaunchSpritesTest, AKindMissingFromItsMapShowsTheDefaultSprite) {
  // The sprites are compared by address alone, so three empty ones are enough to tell the results
  // apart.
  const engine::Sprite fallback;
  const engine::Sprite customers;
  const engine::Sprite blockB;
  GameLaunch& launch = engine::SceneObject::Create("Launch").AddComponent<GameLaunch>();
  // The default is still unset here, so a missing entry gives null.
  EXPECT_EQ(launch.SpriteOfTaskType(TaskType::AddCustomer), nullptr);
  launch.mDefaultSprite = &fallback;
  launch.mTaskType2SpriteDict.Set(TaskType::AddCustomer, &customers);
  launch.mProduceType2SpriteDict.Set(ProducerType::B, &blockB);
  EXPECT_EQ(launch.SpriteOfTaskType(TaskType::AddCustomer), &customers);
  EXPECT_EQ(launch.SpriteOfTaskType(TaskType::UpTotalPrice), &fallback);
  EXPECT_EQ(launch.SpriteOfProduceType(ProducerType::B), &blockB);
  EXPECT_EQ(launch.SpriteOfProduceType(ProducerType::E), &fallback);
}

TEST_F(GameLaunchSpritesTest, TheShippedSceneGivesEveryTaskKindAndBlockTypeItsOwnIcon) {
  engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR);
  const auto scene = engine::Template::Load("Scenes/Launch");
  ASSERT_TRUE(scene);
  const GameLaunch& launch = *engine::Instantiate(*scene).GetComponent<GameLaunch>();
  ASSERT_NE(launch.mDefaultSprite, nullptr);
  const auto& tasks = engine::EnumTableFor<TaskType>();
  for (std::size_t i = 0; i < tasks.Count(); ++i) {
    const engine::Sprite* icon = launch.SpriteOfTaskType(tasks.ValueAt(i));
    // Null is checked separately because a null icon also differs from the default and would pass
    // the next check.
    EXPECT_NE(icon, nullptr) << tasks.NameAt(i);
    EXPECT_NE(icon, launch.mDefaultSprite) << tasks.NameAt(i);
  }
  const auto& blocks = engine::EnumTableFor<ProducerType>();
  for (std::size_t i = 0; i < blocks.Count(); ++i) {
    const engine::Sprite* icon = launch.SpriteOfProduceType(blocks.ValueAt(i));
    EXPECT_NE(icon, nullptr) << blocks.NameAt(i);
    EXPECT_NE(icon, launch.mDefaultSprite) << blocks.NameAt(i);
  }
  // Both caches are reached through static calls, so they are emptied here to keep this scene's
  // data out of later tests.
  engine::Template::ClearCache();
  engine::Sprites::Reset();
}

}  // namespace
