/*
 * Drives scene objects and their Probe components through creation, activation, frames, moves,
 * destruction and scene loads, comparing the hooks called with an exact expected order. Changes
 * such as AddComponent, SetActive and Destroy call their hooks at once, while FirstFrame, Tick and
 * LateTick wait for player.Step. During brackets one action at a time, so the lines it returns
 * belong to that action alone. The scene is static, and the fixture's reset keeps objects of one
 * test out of the next.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "SceneFixture.h"
#include "engine/core/Delegate.h"
#include "engine/scene/Ref.h"

using engine::Ref;
using engine::Scene;
using engine::SceneObject;
using scenetest::Journal;
using scenetest::Probe;
using scenetest::SceneTest;

TEST_F(SceneTest, ComponentLifeCycleOnAnActiveObject) {
  SceneObject& object = SceneObject::Create("A");
  Probe* probe = nullptr;
  EXPECT_EQ(During([&] { probe = &object.AddComponent<Probe>(journal); }), (Journal{"A.OnWake", "A.OnActivated"}));
  // FirstFrame comes once, in the first frame the component takes part in, and ahead of its Tick
  // in that same frame.
  EXPECT_EQ(During([&] { player.Step(0.1f); }), (Journal{"A.FirstFrame", "A.Tick", "A.LateTick"}));
  EXPECT_EQ(During([&] { player.Step(0.1f); }), (Journal{"A.Tick", "A.LateTick"}));

  EXPECT_EQ(During([&] { probe->SetEnabled(false); }), (Journal{"A.OnDeactivated"}));
  EXPECT_EQ(During([&] { player.Step(0.1f); }), Journal{});
  // Enabling again does not start it a second time.
  EXPECT_EQ(During([&] { probe->SetEnabled(true); }), (Journal{"A.OnActivated"}));
  EXPECT_EQ(During([&] { player.Step(0.1f); }), (Journal{"A.Tick", "A.LateTick"}));

  const Ref<Probe> handle = probe;
  // Outside a frame, Destroy disables and frees within the call. The Ref then tests false and
  // gives null instead of a dangling pointer, while the raw probe pointer must not be used any
  // more.
  EXPECT_EQ(During([&] { probe->Destroy(); }), (Journal{"A.OnDeactivated", "A.OnFreed"}));
  EXPECT_FALSE(handle);
  EXPECT_EQ(handle.Get(), nullptr);
  EXPECT_EQ(object.GetComponent<Probe>(), nullptr);
  EXPECT_EQ(During([&] { player.Step(0.1f); }), Journal{});
  EXPECT_EQ(Scene::DestroyedAwaitingFree(), 0u);
}

TEST_F(SceneTest, ActivationWakesTheSubtreeDepthFirstAndDisabledComponentsOnlyWake) {
  SceneObject& root = SceneObject::Create("Root");
  // With the root inactive the whole tree is built silently: no wake hook runs until the root is
  // activated. Components are then added in the order Root, Grand, Sibling, Child, which differs
  // from tree order on purpose of the comparison below.
  root.SetActive(false);
  SceneObject& child = SceneObject::Create("Child", &root);
  SceneObject& grandChild = SceneObject::Create("Grand", &child);
  SceneObject& sibling = SceneObject::Create("Sibling", &root);
  root.AddComponent<Probe>(journal);
  grandChild.AddComponent<Probe>(journal);
  auto& sleeper = sibling.AddComponent<Probe>(journal);
  sleeper.SetEnabled(false);
  child.AddComponent<Probe>(journal);
  EXPECT_TRUE(journal.empty());

  // Hooks follow the tree, parent before child, and finish one object before the next, whatever
  // the order of adding. Sibling wakes because its object is active, but gets no OnActivated since
  // the component is disabled.
  EXPECT_EQ(During([&] { root.SetActive(true); }),
            (Journal{"Root.OnWake", "Root.OnActivated", "Child.OnWake", "Child.OnActivated", "Grand.OnWake", "Grand.OnActivated",
                     "Sibling.OnWake"}));
  // A frame goes phase by phase: FirstFrame for the whole tree, then Tick, then LateTick. Sibling
  // is still disabled and takes no part.
  EXPECT_EQ(During([&] { player.Step(0.1f); }),
            (Journal{"Root.FirstFrame", "Child.FirstFrame", "Grand.FirstFrame", "Root.Tick", "Child.Tick", "Grand.Tick",
                     "Root.LateTick", "Child.LateTick", "Grand.LateTick"}));

  // Deactivating a parent disables the subtree; a child that is inactive itself stays quiet when its
  // parent comes back.
  grandChild.SetActive(false);
  EXPECT_EQ(During([&] { root.SetActive(false); }), (Journal{"Root.OnDeactivated", "Child.OnDeactivated"}));
  EXPECT_EQ(During([&] { root.SetActive(true); }), (Journal{"Root.OnActivated", "Child.OnActivated"}));
  EXPECT_FALSE(grandChild.IsActiveInTree());
  // Sibling was woken earlier, so enabling gives OnActivated alone. Its first frame then comes
  // with the next Step, although the others had theirs long before.
  EXPECT_EQ(During([&] { sleeper.SetEnabled(true); }), (Journal{"Sibling.OnActivated"}));
  EXPECT_EQ(During([&] { player.Step(0.1f); }),
            (Journal{"Sibling.FirstFrame", "Root.Tick", "Child.Tick", "Sibling.Tick", "Root.LateTick",
                     "Child.LateTick", "Sibling.LateTick"}));
}

TEST_F(SceneTest, UpdateFollowsSceneOrderAndChangesOfIt) {
  SceneObject& first = SceneObject::Create("First");
  SceneObject& second = SceneObject::Create("Second");
  SceneObject& a = SceneObject::Create("A", &first);
  SceneObject& b = SceneObject::Create("B", &first);
  // Adding in the order Second, B, First, A makes sure that the update order below cannot come
  // from the order in which components were added.
  for (SceneObject* object : {&second, &b, &first, &a}) object->AddComponent<Probe>(journal);
  player.Step(0.1f);
  const auto updates = [&] {
    Journal only;
    for (const auto& line : During([&] { player.Step(0.1f); })) {
      // The dot in ".Tick" keeps LateTick lines out; the name in front of it is what remains, so
      // "A.Tick" becomes "A".
      if (line.ends_with(".Tick")) only.push_back(line.substr(0, line.find('.')));
    }
    return only;
  };
  EXPECT_EQ(updates(), (Journal{"First", "A", "B", "Second"}));
  b.MoveToFirst();
  // The roots are now Second, First and the children of First are B, A, which gives Second, First,
  // B, A. Moving A below Second later makes it update straight after its new parent.
  second.SetIndexInParent(0);
  EXPECT_EQ(b.IndexInParent(), 0u);
  EXPECT_EQ(updates(), (Journal{"Second", "First", "B", "A"}));
  a.SetParent(&second);
  EXPECT_EQ(updates(), (Journal{"Second", "A", "First", "B"}));
}

TEST_F(SceneTest, ObjectsAddedOrDestroyedDuringAFrame) {
  SceneObject& spawner = SceneObject::Create("Spawner");
  SceneObject& victim = SceneObject::Create("Victim");
  SceneObject& victimChild = SceneObject::Create("VictimChild", &victim);
  auto& spawn = spawner.AddComponent<Probe>(journal);
  victim.AddComponent<Probe>(journal);
  victimChild.AddComponent<Probe>(journal);
  player.Step(0.1f);

  bool listenerCalled = false;
  engine::Event<> event;
  Probe* late = nullptr;
  bool spawned = false;
  spawn.onTick = [&] {
    // exchange returns the old value, so the first Tick passes with false and later ones return
    // here. Without it every frame would spawn and destroy again.
    if (std::exchange(spawned, true)) return;
    SceneObject& born = SceneObject::Create("Born");
    late = &born.AddComponent<Probe>(journal);
    // The delegate is tied to the component as well as to the lambda, which lets the event skip it
    // once the component is gone.
    event.Add(engine::Delegate<void()>(*late, [&] { listenerCalled = true; }));
    victim.Destroy();
  };
  const Ref<SceneObject> victimRef = victim;
  const Ref<SceneObject> childRef = victimChild;
  // Born wakes inside the Tick that creates it but has no FirstFrame or Tick in this frame. Victim
  // and its child are destroyed before their turn, so they get no Tick; both are disabled before
  // either is freed, and that happens before LateTick.
  EXPECT_EQ(During([&] { player.Step(0.1f); }),
            (Journal{"Spawner.Tick", "Born.OnWake", "Born.OnActivated", "Victim.OnDeactivated", "VictimChild.OnDeactivated",
                     "Victim.OnFreed", "VictimChild.OnFreed", "Spawner.LateTick"}));
  EXPECT_FALSE(victimRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(Scene::DestroyedAwaitingFree(), 0u);
  // The two roots left are Spawner and Born.
  EXPECT_EQ(Scene::RootCount(), 2u);
  EXPECT_EQ(During([&] { player.Step(0.1f); }),
            (Journal{"Born.FirstFrame", "Spawner.Tick", "Born.Tick", "Spawner.LateTick", "Born.LateTick"}));

  // A listener bound to a destroyed component is never called again.
  late->Destroy();
  event.Invoke();
  EXPECT_FALSE(listenerCalled);
}

TEST_F(SceneTest, HooksThatThrowAreLoggedAndTheFrameGoesOn) {
  engine::LogCapture log;
  SceneObject& bad = SceneObject::Create("Bad");
  auto& thrower = bad.AddComponent<Probe>(journal);
  thrower.onTick = [] { throw std::runtime_error("boom"); };
  SceneObject::Create("Good").AddComponent<Probe>(journal);
  player.Step(0.1f);
  // The message gives the object's name, the component type with a dot between namespace and
  // class, and the hook that failed.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Bad (scenetest.Probe) Tick failed: boom"));
  // The exception ends one call of one hook. The component stays enabled, so its LateTick runs and
  // its Tick is called again in the next frame.
  EXPECT_EQ(During([&] { player.Step(0.1f); }),
            (Journal{"Bad.Tick", "Good.Tick", "Bad.LateTick", "Good.LateTick"}));
}

TEST_F(SceneTest, LoadingRunsTheFirstSceneHookOnceAndKeepsOnlyKeptObjects) {
  Scene::AddBeforeFirstSceneHook([&] { journal.push_back("hook"); });
  SceneObject* kept = nullptr;
  Scene::Load("Boot", [&] {
    journal.push_back("build Boot");
    kept = &SceneObject::Create("Kept");
    kept->AddComponent<Probe>(journal);
    SceneObject::Create("Child", kept);
    // Keeping a child keeps its whole tree: the mark is checked on the root below, and both
    // objects survive the next load.
    Scene::KeepAcrossLoads(kept->GetChild(0));
    SceneObject::Create("Level").AddComponent<Probe>(journal);
  });
  EXPECT_EQ(journal, (Journal{"hook", "build Boot", "Kept.OnWake", "Kept.OnActivated", "Level.OnWake", "Level.OnActivated"}));
  EXPECT_TRUE(Scene::IsKeptAcrossLoads(*kept));

  const Ref<SceneObject> keptRef = kept;
  // The old scene's Level is disabled and freed before the new build function runs. No "hook" line
  // appears, since that hook belongs to the first load.
  EXPECT_EQ(During([&] { Scene::Load("Park", [&] { journal.push_back("build Park"); }); }),
            (Journal{"Level.OnDeactivated", "Level.OnFreed", "build Park"}));
  EXPECT_EQ(Scene::Name(), "Park");
  ASSERT_TRUE(keptRef);
  EXPECT_EQ(Scene::RootCount(), 1u);
  EXPECT_EQ(Scene::Find("Child"), &kept->GetChild(0));
  EXPECT_EQ(Scene::Find("Level"), nullptr);
}

TEST_F(SceneTest, FocusPauseAndQuitReachActiveComponentsThenHandlers) {
  SceneObject::Create("A").AddComponent<Probe>(journal);
  SceneObject& hidden = SceneObject::Create("Hidden");
  hidden.AddComponent<Probe>(journal);
  // Hidden has already woken by now; being inactive is what leaves it out of the focus, pause and
  // quit calls.
  hidden.SetActive(false);
  SceneObject::Create("B").AddComponent<Probe>(journal);
  player.AddFocusHandler([&](bool focused) { journal.push_back(focused ? "handler:1" : "handler:0"); });
  player.AddQuitHandler([&] { journal.push_back("handler quit"); });

  EXPECT_EQ(During([&] { player.SetFocus(false); }), (Journal{"A.Focus:0", "B.Focus:0", "handler:0"}));
  EXPECT_EQ(During([&] { player.SetPaused(true); }), (Journal{"A.Pause:1", "B.Pause:1"}));
  // The second Quit adds nothing: components and handlers hear of quitting once, components first.
  EXPECT_EQ(During([&] {
              player.Quit();
              player.Quit();
            }),
            (Journal{"A.Quit", "B.Quit", "handler quit"}));
}

TEST_F(SceneTest, HierarchyQueriesAndRefusedParents) {
  engine::LogCapture log;
  SceneObject& root = SceneObject::Create("Root");
  SceneObject& arm = SceneObject::Create("Arm", &root);
  SceneObject& hand = SceneObject::Create("Hand", &arm);
  hand.AddComponent<Probe>(journal);
  EXPECT_EQ(root.Find("Arm/Hand"), &hand);
  EXPECT_EQ(root.Find("Arm/Foot"), nullptr);
  EXPECT_EQ(&hand.root(), &root);
  EXPECT_TRUE(hand.IsChildOf(root));
  EXPECT_FALSE(root.IsChildOf(hand));
  EXPECT_EQ(root.FindComponentBelow<Probe>(), hand.GetComponent<Probe>());
  // The search upwards starts at the object itself, so Hand finds its own component.
  EXPECT_EQ(hand.FindComponentAbove<Probe>(), hand.GetComponent<Probe>());
  EXPECT_EQ(Scene::FindComponent<Probe>(), hand.GetComponent<Probe>());

  // Hand is active itself but sits below an inactive parent. Searches skip it from here on unless
  // true is passed to include inactive objects.
  arm.SetActive(false);
  EXPECT_EQ(root.FindComponentBelow<Probe>(), nullptr);
  EXPECT_EQ(root.FindComponentBelow<Probe>(true), hand.GetComponent<Probe>());
  EXPECT_EQ(Scene::Find("Hand"), nullptr);

  // Root is an ancestor of Hand, so this move would close a loop. It is refused with an error and
  // the old parent, here none, stays.
  root.SetParent(&hand);
  EXPECT_EQ(root.parent(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot become a child of its own descendant"));

  // Moving under an inactive parent disables; moving back out enables again.
  journal.clear();
  SceneObject& free = SceneObject::Create("Free");
  // Free is active, so the move enables Hand. There is no OnWake line, because the component woke
  // when it was added.
  hand.SetParent(&free);
  EXPECT_EQ(journal, (Journal{"Hand.OnActivated"}));
  hand.SetParent(&arm);
  EXPECT_EQ(journal, (Journal{"Hand.OnActivated", "Hand.OnDeactivated"}));
}
