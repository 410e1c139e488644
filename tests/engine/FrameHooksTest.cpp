/*
 * Checks which components get their frame hooks called and in what order. The first test covers
 * ways of declaring an override and of creating the component, the second changes the scene in the
 * middle of a phase, and the third changes it between frames. Probes write lines such as
 * First.Tick into the fixture's journal, and the tests compare those lines with the expected order
 * after stepping the player. The order is that of the scene tree, parents ahead of their children
 * and roots in turn.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SceneFixture.h"
#include "engine/scene/ComponentRegistry.h"

using engine::Component;
using engine::SceneObject;
using scenetest::Journal;
using scenetest::Probe;
using scenetest::SceneTest;

namespace {

// The defaulted equality compares the three counters together, so a hook that ran without being
// overridden fails the check too.
struct HookCounts {
  int ticks = 0;
  int lateTicks = 0;
  int labels = 0;
  friend bool operator==(const HookCounts&, const HookCounts&) = default;
};

// The counters sit in a public base because the overrides below are private or protected, and a
// test can then read them through one type.
class Counted : public Component {
 public:
  HookCounts counts;
};

// A virtual call through the base ignores the access of the override, so being private must not
// keep this hook from running.
class PrivateTick : public Counted {
  void Tick() override { ++counts.ticks; }
};

class LateOnly : public Counted {
 protected:
  void LateTick() override { ++counts.lateTicks; }
};

// Declares no hook itself; the override that has to be found is one class up.
class InheritsLate : public LateOnly {};

class FinalLabels final : public Counted {
 protected:
  void OnDrawLabels() override { ++counts.labels; }
};

// Calling the inherited Tick, which does nothing, must not drop the component from later frames:
// two frames have to count 2.
class CallsTheEmptyBase : public Counted {
 protected:
  void Tick() override {
    Counted::Tick();
    ++counts.ticks;
  }
};

// The Tick and LateTick lines of the journal, the ones the frame lists decide.
Journal FrameLines(const Journal& all) {
  Journal lines;
  for (const std::string& line : all) {
    if (line.ends_with(".Tick") || line.ends_with(".LateTick")) lines.push_back(line);
  }
  return lines;
}

}  // namespace

// However a class comes by its hooks, and however the component was made, an overridden hook runs every
// frame.
TEST_F(SceneTest, EveryOverriddenFrameHookRunsHoweverTheComponentWasMade) {
  struct Case {
    const char* what;
    std::function<Counted&(SceneObject&)> add;
    HookCounts afterTwoFrames;
  };
  // The first four cases name the concrete class when adding. The last two hand over a finished
  // component and get back a reference that has to be cast to Counted, so the hooks must be found
  // without the class being named in the call.
  const std::vector<Case> cases = {
      {"a private override", [](SceneObject& o) -> Counted& { return o.AddComponent<PrivateTick>(); }, {2, 0, 0}},
      {"an override of a base class", [](SceneObject& o) -> Counted& { return o.AddComponent<InheritsLate>(); },
       {0, 2, 0}},
      {"a final class", [](SceneObject& o) -> Counted& { return o.AddComponent<FinalLabels>(); }, {0, 0, 2}},
      {"an override calling the empty base",
       [](SceneObject& o) -> Counted& { return o.AddComponent<CallsTheEmptyBase>(); }, {2, 0, 0}},
      {"built elsewhere",
       [](SceneObject& o) -> Counted& {
         return static_cast<Counted&>(o.AddComponent(std::make_unique<LateOnly>()));
       },
       {0, 2, 0}},
      {"built by the registry",
       [](SceneObject& o) -> Counted& {
         return static_cast<Counted&>(o.AddComponent(engine::ComponentRegistrar<PrivateTick>::Create()));
       },
       {2, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Scene::Reset();
    Counted& component = c.add(SceneObject::Create("Object"));
    player.Step(0.1f);
    player.Step(0.1f);
    EXPECT_EQ(component.counts, c.afterTwoFrames);
  }
}

// The first root's probe changes the scene while it ticks. Each phase runs the components that were
// active and enabled when it began, in the scene order of that moment; the next phase sees the change.
TEST_F(SceneTest, ChangesMadeDuringAPhaseReachTheNextPhase) {
  // The tree for each case: First, Mover, Hidden and Last are roots in that order, and Deep is a
  // child of Mover.
  struct Parts {
    SceneObject* first;
    SceneObject* mover;
    SceneObject* deep;
    SceneObject* hidden;
    SceneObject* last;
  };
  // The before step runs between the opening frame and the first compared one; during runs inside
  // First's Tick. The two journals are the lines expected of that frame and of the one after.
  struct Case {
    const char* what;
    std::function<void(Parts&)> before;
    std::function<void(Parts&)> during;
    Journal thatFrame;
    Journal nextFrame;
  };
  // The undisturbed order. Hidden is missing because its root is inactive from the start.
  const Journal all = {"First.Tick", "Mover.Tick", "Deep.Tick", "Last.Tick",
                       "First.LateTick", "Mover.LateTick", "Deep.LateTick", "Last.LateTick"};
  const auto component = [](SceneObject* object) { return object->GetComponent<Probe>(); };
  // Switching off acts at once: a disabled Mover loses even the Tick it was due in the running
  // phase. Switched off and on again within the phase, it keeps its turn. A component that was off
  // when the phase began waits for LateTick. Moves do not disturb the running phase either: with
  // Last moved to the front, it still ticks last, but its LateTick comes first in the same frame.
  const std::vector<Case> cases = {
      {"a later component is disabled", {}, [&](Parts& p) { component(p.mover)->SetEnabled(false); },
       {"First.Tick", "Deep.Tick", "Last.Tick", "First.LateTick", "Deep.LateTick", "Last.LateTick"},
       {"First.Tick", "Deep.Tick", "Last.Tick", "First.LateTick", "Deep.LateTick", "Last.LateTick"}},
      {"a later component is disabled and enabled again", {},
       [&](Parts& p) {
         component(p.mover)->SetEnabled(false);
         component(p.mover)->SetEnabled(true);
       },
       all, all},
      {"a started component is enabled again", [&](Parts& p) { component(p.last)->SetEnabled(false); },
       [&](Parts& p) { component(p.last)->SetEnabled(true); },
       {"First.Tick", "Mover.Tick", "Deep.Tick", "First.LateTick", "Mover.LateTick", "Deep.LateTick",
        "Last.LateTick"},
       all},
      {"a started subtree is activated again", [&](Parts& p) { p.mover->SetActive(false); },
       [&](Parts& p) { p.mover->SetActive(true); },
       {"First.Tick", "Last.Tick", "First.LateTick", "Mover.LateTick", "Deep.LateTick", "Last.LateTick"}, all},
      {"a later root moves to the front", {}, [&](Parts& p) { p.last->MoveToFirst(); },
       {"First.Tick", "Mover.Tick", "Deep.Tick", "Last.Tick", "Last.LateTick", "First.LateTick", "Mover.LateTick",
        "Deep.LateTick"},
       {"Last.Tick", "First.Tick", "Mover.Tick", "Deep.Tick", "Last.LateTick", "First.LateTick", "Mover.LateTick",
        "Deep.LateTick"}},
      {"the ticking root moves itself to the back", {}, [&](Parts& p) { p.first->MoveToLast(); },
       {"First.Tick", "Mover.Tick", "Deep.Tick", "Last.Tick", "Mover.LateTick", "Deep.LateTick", "Last.LateTick",
        "First.LateTick"},
       {"Mover.Tick", "Deep.Tick", "Last.Tick", "First.Tick", "Mover.LateTick", "Deep.LateTick", "Last.LateTick",
        "First.LateTick"}},
      {"a later child moves under the ticking root", {}, [&](Parts& p) { p.deep->SetParent(p.first); },
       {"First.Tick", "Mover.Tick", "Deep.Tick", "Last.Tick", "First.LateTick", "Deep.LateTick", "Mover.LateTick",
        "Last.LateTick"},
       {"First.Tick", "Deep.Tick", "Mover.Tick", "Last.Tick", "First.LateTick", "Deep.LateTick", "Mover.LateTick",
        "Last.LateTick"}},
      {"a later subtree moves under an inactive root", {}, [&](Parts& p) { p.mover->SetParent(p.hidden); },
       {"First.Tick", "Last.Tick", "First.LateTick", "Last.LateTick"},
       {"First.Tick", "Last.Tick", "First.LateTick", "Last.LateTick"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without a fresh scene the probes of the previous case would go on writing to the shared
    // journal.
    engine::Scene::Reset();
    Parts parts{&SceneObject::Create("First"), &SceneObject::Create("Mover"), nullptr, &SceneObject::Create("Hidden"),
                &SceneObject::Create("Last")};
    parts.deep = &SceneObject::Create("Deep", parts.mover);
    for (SceneObject* object : {parts.first, parts.mover, parts.deep, parts.hidden, parts.last}) {
      object->AddComponent<Probe>(journal);
    }
    parts.hidden->SetActive(false);
    // Lets the active probes start, so that cases which switch one off and on again deal with a
    // component that has already started.
    player.Step(0.1f);
    if (c.before) c.before(parts);
    bool changed = false;
    component(parts.first)->onTick = [&] {
      // The exchange returns the old value, so the change is made on the first tick alone. The
      // next frame then shows its lasting effect and not a second change.
      if (!std::exchange(changed, true)) c.during(parts);
    };
    EXPECT_EQ(FrameLines(During([&] { player.Step(0.1f); })), c.thatFrame);
    EXPECT_EQ(FrameLines(During([&] { player.Step(0.1f); })), c.nextFrame);
  }
}

// Changes between frames that leave the active, enabled set as it was still reorder the frame.
TEST_F(SceneTest, FrameOrderFollowsMovesOfSubtreesWithTickingDescendants) {
  SceneObject& a = SceneObject::Create("A");
  SceneObject& b = SceneObject::Create("B");
  // Middle and B carry no probe, so B's subtree appears in the frame through Grand alone.
  SceneObject& grand = SceneObject::Create("Grand", &SceneObject::Create("Middle", &b));
  SceneObject& c = SceneObject::Create("C");
  for (SceneObject* object : {&a, &grand, &c}) object->AddComponent<Probe>(journal);
  Probe& sleeper = SceneObject::Create("Sleeper", &a).AddComponent<Probe>(journal);
  sleeper.SetEnabled(false);
  player.Step(0.1f);
  // Each call plays one whole frame and cuts the lines down to names, so A.Tick becomes A.
  const auto ticks = [&] {
    Journal only;
    for (const std::string& line : During([&] { player.Step(0.1f); })) {
      if (line.ends_with(".Tick")) only.push_back(line.substr(0, line.find('.')));
    }
    return only;
  };
  EXPECT_EQ(ticks(), (Journal{"A", "Grand", "C"}));
  // The root whose only ticking component is a grandchild.
  b.SetIndexInParent(2);
  // B is now the last root, and Grand moves behind C with it although neither Grand nor its parent
  // was touched.
  EXPECT_EQ(ticks(), (Journal{"A", "C", "Grand"}));
  // A subtree whose component is off when it moves, switched on afterwards.
  sleeper.sceneObject().SetParent(&c);
  sleeper.SetEnabled(true);
  // Sleeper now ticks right after its new parent C and ahead of the next root, B, which leads to
  // Grand.
  EXPECT_EQ(ticks(), (Journal{"A", "C", "Sleeper", "Grand"}));
  // A root that ticked first becomes a child of Grand, so its turn moves to the end, straight
  // after its parent's.
  a.SetParent(&grand);
  EXPECT_EQ(ticks(), (Journal{"C", "Sleeper", "Grand", "A"}));
}
