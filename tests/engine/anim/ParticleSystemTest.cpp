/*
 * Checks when a particle effect emits, when it still has live particles and when it is dead, on a
 * root system with one child. Play and Stop pass from the root to the child, and IsAlive looks at
 * both unless given false. player.Step ages the particles, so lifetimes are counted in frames of
 * 0.25 s.
 */
#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Time.h"

namespace {

// A burst of 1 s whose particles live 0.5 s, with a looping child that never plays by itself.
constexpr std::string_view kEffect = R"({"name": "Fx", "components": [{"type": "engine.ParticleSystem",
  "fields": {"duration": 1, "looping": false, "startLifetime": 0.5}}],
  "children": [{"name": "Sparks", "components": [{"type": "engine.ParticleSystem",
    "fields": {"duration": 2, "looping": true, "startLifetime": 1, "playOnWake": false}}]}]})";

class ParticleSystemTest : public animtest::AnimTest {
 protected:
  // The base SetUp must come first, as the effect has to be spawned into the fresh scene. The root
  // sets no playOnWake and starts by itself here, before a test body runs.
  void SetUp() override {
    AnimTest::SetUp();
    effect = &Spawn(kEffect);
    root = effect->GetComponent<engine::ParticleSystem>();
    sparks = effect->Find("Sparks")->GetComponent<engine::ParticleSystem>();
  }
  engine::SceneObject* effect = nullptr;
  engine::ParticleSystem* root = nullptr;
  engine::ParticleSystem* sparks = nullptr;
};

TEST_F(ParticleSystemTest, BurstEmitsForItsDurationAndLivesOutItsParticles) {
  EXPECT_EQ(root->duration(), 1.0f);
  EXPECT_FALSE(root->looping());
  EXPECT_TRUE(root->isPlaying()) << "played on awake";
  EXPECT_FALSE(sparks->IsAlive(false));
  // Emission stops at 1.0 s and the last particles live 0.5 s more: still alive at 1.25 s, dead at
  // 1.5 s.
  Frames(4, 0.25f);
  EXPECT_FALSE(root->isEmitting()) << "emission ends after the duration";
  EXPECT_TRUE(root->IsAlive()) << "its particles still fly";
  Frames(1, 0.25f);
  EXPECT_TRUE(root->IsAlive());
  Frames(1, 0.25f);
  EXPECT_FALSE(root->IsAlive()) << "dead once the last particle's lifetime is over";
  EXPECT_TRUE(root->isStopped());
}

TEST_F(ParticleSystemTest, StopClearAndChildrenOnScaledTime) {
  root->Play();
  EXPECT_TRUE(sparks->isEmitting()) << "Play reaches the children";
  Frames(2, 0.25f);
  // Both systems stop at 0.5 s. The root's particles then last 0.5 s more and the child's 1 s,
  // which is two frames of 0.25 s against four, not counting the frozen ones.
  root->Stop();
  EXPECT_TRUE(root->IsAlive()) << "particles in flight outlive the stop";

  engine::Time::SetClockRate(0.0f);
  Frames(10, 1.0f);
  EXPECT_TRUE(root->IsAlive(false)) << "frozen at time scale 0";
  EXPECT_TRUE(sparks->IsAlive(false));
  engine::Time::SetClockRate(1.0f);
  Frames(2, 0.25f);
  EXPECT_FALSE(root->IsAlive(false));
  EXPECT_TRUE(root->IsAlive()) << "the child's longer-lived particles keep the effect alive";
  Frames(2, 0.25f);
  EXPECT_FALSE(root->IsAlive());

  root->Play();
  root->Clear(false);
  EXPECT_TRUE(root->IsAlive(false)) << "a clear keeps the emission going";
  root->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(root->IsAlive()) << "stop and clear ends everything at once";

  root->Play();
  effect->SetActive(false);
  EXPECT_FALSE(root->IsAlive(false)) << "deactivating clears the effect";
  effect->SetActive(true);
  EXPECT_TRUE(root->isEmitting()) << "a pooled effect plays again when it comes back";
  EXPECT_FALSE(sparks->IsAlive(false));
}

}  // namespace
