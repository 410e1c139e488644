/*
 * Checks the animation helpers of Util on one object with a looping 2 s clip and a 0.5 s clip.
 * Seeking is judged by the pose it leaves and by whether playback has stopped, while player.Step
 * moves time on between calls. Helpers called without a clip name act on "pulse", the first clip
 * added.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/player/Player.h"
#include "engine/scene/Scene.h"
#include "framework/util/Util.h"

class UtilAnimation : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetStderrEnabled(false);
    engine::StaticResets::ResetAll();
    anim = &engine::SceneObject::Create("Hint").AddComponent<engine::Animation>();
    anim->AddClip("pulse", 2.0f, engine::AnimationWrapMode::Loop);
    anim->AddClip("open", 0.5f);
  }
  void TearDown() override { engine::StaticResets::ResetAll(); }

  engine::Player player;
  engine::Animation* anim = nullptr;
};

TEST_F(UtilAnimation, SetAnimSpeedChangesTheDefaultClip) {
  Util::SetAnimSpeed(anim, 2.0f);
  EXPECT_EQ(anim->GetState("pulse")->speed, 2.0f);
  EXPECT_EQ(anim->GetState("open")->speed, 1.0f);
  anim->Play();
  player.Step(0.5f);
  // Half a second at speed 2 is 1 s of clip time.
  EXPECT_FLOAT_EQ(anim->GetState("pulse")->time, 1.0f);
  Util::SetAnimSpeed(nullptr, 3.0f);
}

TEST_F(UtilAnimation, SeekPosesTheClipAndStops) {
  anim->Play();
  player.Step(0.5f);
  Util::SeekPos(anim, 0.0f);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ(anim->pose().clip, "pulse");
  EXPECT_EQ(anim->pose().time, 0.0f) << "back on its first frame";
  player.Step(0.5f);
  EXPECT_EQ(anim->pose().time, 0.0f) << "and held there";

  Util::SeekPos(anim, "open", -1.0f);
  EXPECT_EQ(anim->pose().clip, "open");
  EXPECT_EQ(anim->pose().time, 0.5f) << "-1 is the clip's end";
  // Progress is a fraction of the clip's length: 0.25 of 2 s is 0.5 s.
  Util::SeekProgress(anim, 0.25f);
  EXPECT_EQ(anim->pose().clip, "pulse");
  EXPECT_EQ(anim->pose().time, 0.5f);
  // As with SeekPos, -1 means the end, here 0.5 s of the short clip.
  Util::SeekProgress(anim, "open", -1.0f);
  EXPECT_EQ(anim->pose().time, 0.5f);

  anim->Play("open");
  Util::SeekPos(anim, "missing", 1.0f);
  EXPECT_FALSE(anim->isPlaying()) << "a missing clip still stops the animation";
  EXPECT_EQ(anim->pose().clip, "open");
  // A null animation must be accepted without a crash; there is no result to check.
  Util::SeekPos(nullptr, 1.0f);
}
