/*
 * Checks a singleton that lives as a component in the scene: it registers itself when its object
 * wakes and then runs InitSingleton. A later instance takes over with a logged error, while a
 * destroyed one simply reads as empty. The registration is static, so the fixture resets it around
 * each test. The call list records the object name at each initialisation, which shows who was set
 * up and how often.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/StaticResets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/FrameworkTest.h"
#include "framework/singleton/TQSingletonBehaviour.h"

namespace {

std::vector<std::string> calls;

// Records the name of its object, so the tests can tell which instance was initialised.
class CameraMgr : public TQSingletonBehaviour<CameraMgr> {
 protected:
  void InitSingleton() override { calls.push_back("init " + name()); }
};

class TQSingletonBehaviourTest : public FrameworkTest {
 protected:
  TQSingletonBehaviourTest() {
    // Reset both here and in the destructor, so that no instance comes in from an earlier test and
    // none is left for a later one.
    engine::StaticResets::ResetAll();
    calls.clear();
  }
  ~TQSingletonBehaviourTest() override { engine::StaticResets::ResetAll(); }
};

}  // namespace

TEST_F(TQSingletonBehaviourTest, WakeRegistersAndRunsInitSingleton) {
  EXPECT_EQ(CameraMgr::Instance(), nullptr);
  EXPECT_FALSE(CameraMgr::IsEnabled());
  engine::LogCapture log;
  CameraMgr& mgr = engine::SceneObject::Create("Camera").AddComponent<CameraMgr>();
  EXPECT_EQ(CameraMgr::Instance(), &mgr);
  EXPECT_TRUE(CameraMgr::IsEnabled());
  EXPECT_EQ(calls, std::vector<std::string>{"init Camera"});
  EXPECT_TRUE(log.Lines().empty());
}

// An instance on an inactive object registers only when the object first becomes active.
TEST_F(TQSingletonBehaviourTest, InactiveObjectRegistersWhenItWakes) {
  engine::SceneObject& object = engine::SceneObject::Create("Camera");
  object.SetActive(false);
  object.AddComponent<CameraMgr>();
  // Adding the component to an inactive object does not wake it, so nothing is registered yet.
  EXPECT_EQ(CameraMgr::Instance(), nullptr);
  object.SetActive(true);
  EXPECT_NE(CameraMgr::Instance(), nullptr);
}

TEST_F(TQSingletonBehaviourTest, SecondInstanceLogsAndReplacesTheFirst) {
  CameraMgr& first = engine::SceneObject::Create("First").AddComponent<CameraMgr>();
  // Opened after the first instance is in place, so what it captures comes from the second one's
  // arrival.
  engine::LogCapture log;
  CameraMgr& second = engine::SceneObject::Create("Second").AddComponent<CameraMgr>();
  EXPECT_EQ(CameraMgr::Instance(), &second);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "TQSingletonBehaviour this:" + second.ToString() + ", Instance:" + first.ToString()));
  // The replaced component loses only its registration; it stays alive on its object.
  EXPECT_FALSE(first.IsDestroyed());
  EXPECT_EQ(calls, (std::vector<std::string>{"init First", "init Second"}));
}

// Two on one object: both wake, both register the first one, which is initialised twice.
TEST_F(TQSingletonBehaviourTest, TwoOnOneObjectRegisterTheFirstTwice) {
  engine::SceneObject& object = engine::SceneObject::Create("Camera");
  object.SetActive(false);
  CameraMgr& first = object.AddComponent<CameraMgr>();
  object.AddComponent<CameraMgr>();
  engine::LogCapture log;
  object.SetActive(true);
  EXPECT_EQ(CameraMgr::Instance(), &first);
  // The first wake finds no instance and logs nothing. The second finds one already registered and
  // logs the single error.
  EXPECT_EQ(log.Count("TQSingletonBehaviour this:"), 1u);
  EXPECT_EQ(calls, (std::vector<std::string>{"init Camera", "init Camera"}));
}

TEST_F(TQSingletonBehaviourTest, DestroyedInstanceReadsEmptyAndANewOneRegistersQuietly) {
  engine::SceneObject& object = engine::SceneObject::Create("Old");
  object.AddComponent<CameraMgr>();
  object.Destroy();
  // Both ways of asking must notice the destruction, although nothing was explicitly unregistered
  // here.
  EXPECT_FALSE(CameraMgr::IsEnabled());
  EXPECT_EQ(CameraMgr::Instance(), nullptr);

  engine::LogCapture log;
  CameraMgr& next = engine::SceneObject::Create("New").AddComponent<CameraMgr>();
  EXPECT_EQ(CameraMgr::Instance(), &next);
  // No error this time: a destroyed predecessor does not count as an instance being replaced.
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TQSingletonBehaviourTest, ResetForgetsTheInstance) {
  engine::SceneObject::Create("Camera").AddComponent<CameraMgr>();
  SingletonRegistry::ResetAll();
  // The object was not destroyed by the test; it is the registration that has been cleared.
  EXPECT_EQ(CameraMgr::Instance(), nullptr);
}
