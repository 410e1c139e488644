/*
 * Runs one door, spawned from JSON, through clips that play once, loop and clamp at their end.
 * Each player.Step moves the clip on, and the test then reads the state's own time, the pose and
 * the list filled by clipEnded. The steps form one sequence, so the count of ended clips carries
 * over from the first part to the last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimFixture.h"
#include "engine/anim/Animation.h"

namespace {

constexpr std::string_view kDoor = R"({"name": "Door", "components": [{"type": "engine.Animation", "fields": {
  "clips": [{"name": "swing", "length": 1, "wrapMode": "Loop"}, {"name": "open", "length": 0.5},
            {"name": "hold", "length": 0.5, "wrapMode": "ClampForever"}],
  "clip": "open"}}]})";

class AnimationTest : public animtest::AnimTest {};

TEST_F(AnimationTest, ClipsPlayOnScaledTimeAndEndAsTheirWrapModeSays) {
  engine::Animation& door = *Spawn(kDoor).GetComponent<engine::Animation>();
  std::vector<std::string> ended;
  door.clipEnded.Add([&ended](const std::string& clip) { ended.push_back(clip); });
  EXPECT_EQ(door.clip(), "open");
  EXPECT_TRUE(door.IsPlaying("open")) << "the default clip plays automatically";

  // At speed 2 the steps of 0.2 s and 0.1 s move the clip to 0.4 s and then to 0.6 s, past its
  // length of 0.5 s.
  door.GetState("open")->speed = 2.0f;
  player.Step(0.2f);
  EXPECT_FLOAT_EQ(door.pose().time, 0.4f);
  player.Step(0.1f);
  EXPECT_EQ(ended, std::vector<std::string>{"open"});
  EXPECT_FALSE(door.isPlaying());
  EXPECT_EQ(door.GetState("open")->time, 0.0f) << "a clip that plays once rewinds";
  EXPECT_EQ(door.pose().time, 0.5f) << "showing its last frame";

  ASSERT_TRUE(door.Play("swing"));
  player.Step(0.75f);
  player.Step(0.5f);
  EXPECT_FLOAT_EQ(door.GetState("swing")->time, 0.25f) << "a loop starts over";
  ASSERT_TRUE(door.Play("hold"));
  EXPECT_FALSE(door.IsPlaying("swing")) << "one clip at a time";
  player.Step(1.0f);
  EXPECT_TRUE(door.IsPlaying("hold"));
  EXPECT_EQ(door.pose().time, 0.5f) << "clamped at its end, still playing";
  EXPECT_EQ(ended.size(), 1u);
  EXPECT_FALSE(door.Play("missing"));
  EXPECT_EQ(door.GetState("missing"), nullptr);
}

}  // namespace
