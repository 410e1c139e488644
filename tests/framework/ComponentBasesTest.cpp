/*
 * Checks the two component base classes and the start-up hook with small subclasses that record
 * their callbacks. Counted counts initialisations, and Panel lists its show and hide calls in
 * order. Frames are stepped by hand, because both bases do part of their work on the first frame.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/SceneFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/player/Player.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/routine/Init.h"
#include "framework/routine/InitBehaviour.h"
#include "framework/routine/LifeCycleBehaviour.h"

namespace {

class Counted : public Pebblekit::InitBehaviour {
 public:
  int inits = 0;

 protected:
  void OnInit() override { ++inits; }
};

class Panel : public Pebblekit::LifeCycleBehaviour {
 public:
  std::vector<std::string> calls;

 protected:
  void OnShow() override { calls.push_back("show"); }
  void OnHide() override { calls.push_back("hide"); }
};

using ComponentBasesTest = scenetest::SceneTest;

}  // namespace

TEST_F(ComponentBasesTest, InitRunsOnceOnCallInitOrTheFirstFrame) {
  auto& early = engine::SceneObject::Create("Early").AddComponent<Counted>();
  auto& late = engine::SceneObject::Create("Late").AddComponent<Counted>();
  // Each object takes a different route: "Early" is initialised by the call and then meets its
  // first frame, "Late" by its first frame and then gets the call. Both must stay at 1.
  early.CallInit();
  EXPECT_EQ(early.inits, 1);
  EXPECT_EQ(late.inits, 0);
  player.Step(0.1f);
  late.CallInit();
  player.Step(0.1f);
  EXPECT_EQ(early.inits, 1);
  EXPECT_EQ(late.inits, 1);
  EXPECT_TRUE(late.mIsInit);
}

TEST_F(ComponentBasesTest, LifeCycleStartsHiddenAndWarnsOnASecondShow) {
  engine::LogCapture log;
  engine::SceneObject& object = engine::SceneObject::Create("Popup");
  auto& panel = object.AddComponent<Panel>();
  player.Step(0.1f);
  EXPECT_FALSE(object.IsActiveSelf());
  EXPECT_FALSE(panel.mIsShow);

  panel.Show();
  panel.Show();
  EXPECT_TRUE(object.IsActiveSelf());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "LifeCycleBehaviour Popup Show Again"));
  panel.Hide();
  panel.Hide();
  EXPECT_FALSE(object.IsActiveSelf());
  // The leading "hide" comes from the first frame. The second Show adds a warning but no callback,
  // while the second Hide does call OnHide again.
  EXPECT_EQ(panel.calls, (std::vector<std::string>{"hide", "show", "hide", "hide"}));
}

TEST_F(ComponentBasesTest, TheStartUpHookSeedsTheRandomGeneratorBeforeTheFirstScene) {
  engine::Random::Seed(Pebblekit::Init::kRandomSeed);
  std::vector<std::int32_t> expected;
  for (int i = 0; i < 4; ++i) expected.push_back(engine::Random::Range(0, 1000000));
  // Moves the generator away from the expected sequence, so that equal draws below can come just
  // from the hook seeding it again.
  engine::Random::Seed(1);

  engine::LogCapture log;
  Pebblekit::Init::Register();
  std::vector<std::int32_t> drawn;
  // The draws happen inside the load callback, which shows that the seed is in place by the time
  // the scene is being built.
  engine::Scene::Load("Boot", [&] {
    for (int i = 0; i < 4; ++i) drawn.push_back(engine::Random::Range(0, 1000000));
  });
  EXPECT_EQ(drawn, expected);
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[0].text, "Init Start");
  EXPECT_EQ(log.Lines()[1].text, "Init End");
  engine::Scene::Load("Next", nullptr);
  // A second load adds no lines: the hook acts once per registration.
  EXPECT_EQ(log.Lines().size(), 2u);
}
