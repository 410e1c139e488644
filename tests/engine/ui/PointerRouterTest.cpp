/*
 * Drives the pointer router over small canvases and checks which widget a point finds and which
 * events follow. Hit tests ask CastRay directly, Tap and TapObject make a whole click in one call,
 * and Process feeds single frames, whose flags after the position mean went down, is held and came
 * up. The router is used through static calls, so the pressed widget, the selection and the run of
 * clicks carry over from one call to the next, and the order of steps within a test matters.
 * Expected results are read from click counters or from a journal of event names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/PointerTargets.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::PointerRouter;
using engine::PointerEvent;
using engine::SceneObject;
using engine::Vec2;

// Writes every pointer event it hears to a journal.
class Recorder : public engine::Component,
                 public engine::PressTarget,
                 public engine::ReleaseTarget,
                 public engine::ClickTarget,
                 public engine::EnterTarget,
                 public engine::ExitTarget,
                 public engine::DragTarget {
 public:
  // The journal is held by reference, so several recorders can share one vector and show the order
  // of events across widgets. It must outlive every event that reaches the recorder.
  explicit Recorder(std::vector<std::string>& journal) : journal_(journal) {}
  void OnPressed(const PointerEvent&) override { Note("down"); }
  void OnReleased(const PointerEvent&) override { Note("up"); }
  void OnClicked(const PointerEvent& d) override { Note("click" + std::to_string(d.clickCount)); }
  void OnEntered(const PointerEvent&) override { Note("enter"); }
  void OnExited(const PointerEvent&) override { Note("exit"); }
  void OnDragged(const PointerEvent& d) override {
    Note("drag");
    // Overwritten by each drag event, so after a gesture it holds the last frame's move, not the
    // total.
    lastDelta = d.delta;
  }
  Vec2 lastDelta;

 private:
  void Note(const std::string& what) { journal_.push_back(name() + "." + what); }
  std::vector<std::string>& journal_;
};

class PointerRouterTest : public uitest::UiTest {};

TEST_F(PointerRouterTest, HitTestFindsTheTopmostHittableWidget) {
  SceneObject& low = MakeCanvas("low", 0);
  SceneObject& high = MakeCanvas("high", 5);
  SceneObject& back = MakeImage("back", low, {100, 100}, {200, 200});
  SceneObject& front = MakeImage("front", low, {100, 100}, {50, 50});
  SceneObject& child = MakeImage("child", back, {50, 0}, {20, 20});
  SceneObject& overlay = MakeImage("overlay", high, {300, 300}, {100, 100});
  // Made after the higher canvas, drawn below it.
  SceneObject& later = MakeCanvas("later", 1);
  MakeImage("under", later, {300, 300}, {100, 100});

  // The point is inside both back (0 to 200) and front (75 to 125); the later sibling wins.
  EXPECT_EQ(PointerRouter::CastRay({100, 100}), &front);
  // The child's position counts from back's centre, so it spans 140 to 160 across, clear of
  // front's edge at 125.
  EXPECT_EQ(PointerRouter::CastRay({150, 100}), &child);
  EXPECT_EQ(PointerRouter::CastRay({20, 20}), &back);
  EXPECT_EQ(PointerRouter::CastRay({300, 300}), &overlay);
  EXPECT_EQ(PointerRouter::CastRay({500, 500}), nullptr);

  std::vector<SceneObject*> hits;
  PointerRouter::CastRayAll({100, 100}, hits);
  EXPECT_EQ(hits, (std::vector<SceneObject*>{&front, &back}));

  // Things that take a widget out of the hit test.
  front.SetActive(false);
  EXPECT_EQ(PointerRouter::CastRay({100, 100}), &back);
  front.SetActive(true);
  front.GetComponent<engine::Image>()->SetPointerTarget(false);
  EXPECT_EQ(PointerRouter::CastRay({100, 100}), &back);
  // Disabling the image takes out back alone; its child stays active and can still be hit, as the
  // ray at 150 shows.
  back.GetComponent<engine::Image>()->SetEnabled(false);
  EXPECT_EQ(PointerRouter::CastRay({20, 20}), nullptr);
  EXPECT_EQ(PointerRouter::CastRay({150, 100}), &child);
  overlay.AddComponent<engine::FadeGroup>().SetBlocksPointer(false);
  EXPECT_EQ(PointerRouter::CastRay({300, 300})->name(), "under");
  high.SetLocalScale({0.0f, 0.0f, 0.0f});
  later.SetActive(false);
  EXPECT_EQ(PointerRouter::CastRay({300, 300}), nullptr);
}

TEST_F(PointerRouterTest, WidgetsTurnedOffAndOnInAnyOrderStayHittable) {
  SceneObject& canvas = MakeCanvas("c", 0);
  std::vector<SceneObject*> widgets;
  // Widgets 80 wide stand 100 apart, so w0 spans 10 to 90 and w1 110 to 190. They never overlap,
  // and each probe can find just its own widget.
  for (int i = 0; i < 6; ++i) widgets.push_back(&MakeImage("w" + std::to_string(i), canvas, {100.0f * i + 50, 50}, {80, 80}));
  const auto hittable = [&] {
    std::string seen;
    for (int i = 0; i < 6; ++i) seen += PointerRouter::CastRay({100.0f * i + 50, 50}) == widgets[i] ? '1' : '0';
    return seen;
  };
  widgets[1]->SetActive(false);
  widgets[4]->GetComponent<engine::Image>()->SetEnabled(false);
  widgets[5]->SetActive(false);
  EXPECT_EQ(hittable(), "101100");
  // Widgets come back in a different order from the one they left in, mixed with another going
  // off, so the hit test must not depend on that order.
  widgets[1]->SetActive(true);
  widgets[0]->SetActive(false);
  EXPECT_EQ(hittable(), "011100");
  widgets[4]->GetComponent<engine::Image>()->SetEnabled(true);
  widgets[5]->SetActive(true);
  widgets[0]->SetActive(true);
  EXPECT_EQ(hittable(), "111111");
  // The ray misses the widget at once, with no frame stepped in between. From here the stored
  // pointer is compared but not dereferenced.
  widgets[2]->Destroy();
  EXPECT_EQ(hittable(), "110111");
}

TEST_F(PointerRouterTest, HitTestFollowsParentMovesAndScales) {
  SceneObject& canvas = MakeCanvas("c", 0);
  SceneObject& panel = MakeRect("panel", canvas, {500, 500}, {400, 400});
  SceneObject& icon = MakeImage("icon", panel, {100, 0}, {40, 40});
  EXPECT_EQ(PointerRouter::CastRay({600, 500}), &icon);
  panel.SetLocalScale({2.0f, 2.0f, 1.0f});
  EXPECT_EQ(PointerRouter::CastRay({600, 500}), nullptr);
  // The doubled offset puts the icon's centre at 700, and its half size grows from 20 to 40. The
  // 30 pixels above centre hit because the size scales too.
  EXPECT_EQ(PointerRouter::CastRay({700, 530}), &icon);
  panel.SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
  // A quarter turn takes the scaled offset (200, 0) to (0, 200) from the panel's centre.
  EXPECT_EQ(PointerRouter::CastRay({500, 700}), &icon);
}

TEST_F(PointerRouterTest, ClickReachesTheButtonUnderALabelOnlyWhileUsable) {
  SceneObject& canvas = MakeCanvas("c", 0);
  SceneObject& object = MakeImage("btn", canvas, {100, 100}, {100, 60});
  auto& button = object.AddComponent<engine::Button>();
  SceneObject& label = MakeRect("label", object, {0, 0}, {80, 40});
  label.AddComponent<engine::Text>().SetText("OK");
  int clicks = 0;
  button.onClick.Add([&clicks] { ++clicks; });

  EXPECT_TRUE(PointerRouter::TapObject(label));
  EXPECT_EQ(clicks, 1);
  PointerRouter::Tap({300, 300});
  EXPECT_EQ(clicks, 1);

  button.SetInteractable(false);
  PointerRouter::Tap({100, 100});
  EXPECT_EQ(clicks, 1);
  // The button is made usable again first, so that the group on the canvas is the one thing that
  // can stop the next tap.
  button.SetInteractable(true);
  auto& group = canvas.AddComponent<engine::FadeGroup>();
  group.SetInteractable(false);
  PointerRouter::Tap({100, 100});
  EXPECT_EQ(clicks, 1);
  group.SetInteractable(true);
  PointerRouter::Tap({100, 100});
  EXPECT_EQ(clicks, 2);

  // Submit goes to the widget pressed last.
  EXPECT_EQ(PointerRouter::currentSelected(), &object);
  PointerRouter::Submit();
  EXPECT_EQ(clicks, 3);
}

TEST_F(PointerRouterTest, PressReleaseEnterExitAndClickOrder) {
  SceneObject& canvas = MakeCanvas("c", 0);
  SceneObject& a = MakeImage("a", canvas, {100, 100}, {100, 100});
  SceneObject& b = MakeImage("b", canvas, {300, 100}, {100, 100});
  std::vector<std::string> journal;
  a.AddComponent<Recorder>(journal);
  b.AddComponent<Recorder>(journal);

  PointerRouter::Process({{100, 100}, true, true, false});
  // A move of 5 pixels stays a click: the journal shows no drag.
  PointerRouter::Process({{105, 100}, false, true, false});
  PointerRouter::Process({{105, 100}, false, false, true});
  EXPECT_EQ(journal, (std::vector<std::string>{"a.enter", "a.down", "a.up", "a.click1", "a.exit"}));

  // Pressed on a, released on b: no click; the pointer leaves a as it slides onto b, and a, which
  // handles drags, is dragged.
  journal.clear();
  PointerRouter::Process({{100, 100}, true, true, false});
  PointerRouter::Process({{300, 100}, false, true, false});
  // The release goes to a, where the press began, although the pointer is over b, which hears just
  // enter and exit.
  PointerRouter::Process({{300, 100}, false, false, true});
  EXPECT_EQ(journal, (std::vector<std::string>{"a.enter", "a.down", "a.exit", "b.enter", "a.drag", "a.up", "b.exit"}));

  // An idle pointer routes nothing.
  journal.clear();
  PointerRouter::Process({{100, 100}, false, false, false});
  EXPECT_TRUE(journal.empty());
}

TEST_F(PointerRouterTest, ClickCountUsesUnscaledTime) {
  SceneObject& canvas = MakeCanvas("c", 0);
  SceneObject& a = MakeImage("a", canvas, {100, 100}, {100, 100});
  SceneObject& b = MakeImage("b", canvas, {300, 100}, {100, 100});
  std::vector<std::string> journal;
  a.AddComponent<Recorder>(journal);
  b.AddComponent<Recorder>(journal);
  // Scaled time stands still at rate 0, so the counts below can grow or restart only by unscaled
  // time.
  engine::Time::SetClockRate(0.0f);
  const auto tapAfter = [&](float seconds, Vec2 at) {
    engine::Time::Advance(seconds);
    PointerRouter::Tap(at);
    // A tap's last entry is the exit, which makes the click the one before it.
    return journal[journal.size() - 2];
  };
  EXPECT_EQ(tapAfter(0.0f, {100, 100}), "a.click1");
  EXPECT_EQ(tapAfter(0.2f, {100, 100}), "a.click2");
  EXPECT_EQ(tapAfter(0.2f, {100, 100}), "a.click3");
  // A gap of 0.2 seconds continued the run and 0.5 ends it.
  EXPECT_EQ(tapAfter(0.5f, {100, 100}), "a.click1");
  EXPECT_EQ(tapAfter(0.1f, {300, 100}), "b.click1");
  // Clicking b in between ended a's run, even though the gap is short.
  EXPECT_EQ(tapAfter(0.1f, {100, 100}), "a.click1");
}

TEST_F(PointerRouterTest, DragStartsPastTheThresholdAndTakesOverThePress) {
  SceneObject& canvas = MakeCanvas("c", 0);
  SceneObject& area = MakeImage("area", canvas, {500, 500}, {1000, 1000});
  std::vector<std::string> journal;
  auto& dragger = area.AddComponent<Recorder>(journal);
  SceneObject& object = MakeImage("btn", area, {0, 0}, {100, 100});
  int clicks = 0;
  object.AddComponent<engine::Button>().onClick.Add([&clicks] { ++clicks; });

  PointerRouter::Process({{500, 500}, true, true, false});
  PointerRouter::Process({{505, 500}, false, true, false});
  EXPECT_TRUE(object.GetComponent<engine::Button>()->isPointerDown());
  // Now 20 pixels from the press, the drag starts and goes to the parent area, as the button takes
  // no drags. The button loses its press, so the release does not click although (530, 510) is
  // still inside it.
  PointerRouter::Process({{520, 500}, false, true, false});
  PointerRouter::Process({{530, 510}, false, true, false});
  PointerRouter::Process({{530, 510}, false, false, true});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(object.GetComponent<engine::Button>()->isPointerDown());
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "area.drag"), 2);
  // The move from (520, 500) to (530, 510), not the 30 pixels since the press.
  EXPECT_EQ(dragger.lastDelta, (Vec2{10, 10}));
}

TEST_F(PointerRouterTest, ToggleFlipsAndReports) {
  SceneObject& canvas = MakeCanvas("c", 0);
  SceneObject& object = MakeImage("t", canvas, {100, 100}, {50, 50});
  auto& toggle = object.AddComponent<engine::Toggle>();
  std::vector<bool> seen;
  toggle.onValueChanged.Add([&seen](bool on) { seen.push_back(on); });
  PointerRouter::Tap({100, 100});
  PointerRouter::Tap({100, 100});
  toggle.SetIsOnWithoutNotify(true);
  // The toggle is already on after the silent change, so setting the same value reports nothing
  // and the list keeps its two entries from the taps.
  toggle.SetIsOn(true);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_TRUE(toggle.isOn());
}

TEST_F(PointerRouterTest, ThePlayersInputPhaseRoutesTheFedPointerBeforeWorldTaps) {
  engine::Input::Reset();
  // A player answers the pointer's over-UI test with the event system.
  engine::Player game;
  SceneObject& canvas = MakeCanvas("c", 0);
  SceneObject& object = MakeImage("btn", canvas, {100, 100}, {50, 50});
  std::vector<std::string> order;
  object.AddComponent<engine::Button>().onClick.Add([&order] { order.push_back("click"); });
  game.AddPhaseHandler(engine::FramePhase::Input, [&order] {
    // Runs after the router within the same step, hence the click ahead of the world entry. The
    // first step adds nothing, because the pointer has not come up yet.
    if (engine::Input::PointerUp()) order.push_back(engine::Input::IsPointerOverUI() ? "world:over-ui" : "world");
  });
  engine::Input::Press({100, 100});
  game.Step(0.02f);
  engine::Input::Release({100, 100});
  game.Step(0.02f);
  engine::Input::Press({400, 400});
  // Press and release both fall between two steps, and the single step that follows still sees the
  // release.
  engine::Input::Release({400, 400});
  game.Step(0.02f);
  EXPECT_EQ(order, (std::vector<std::string>{"click", "world:over-ui", "world"}));
  engine::Input::Reset();
}

TEST_F(PointerRouterTest, TapObjectReportsACoveredWidget) {
  SceneObject& canvas = MakeCanvas("c", 0);
  SceneObject& object = MakeImage("btn", canvas, {100, 100}, {50, 50});
  int clicks = 0;
  object.AddComponent<engine::Button>().onClick.Add([&clicks] { ++clicks; });
  // Made later in the same canvas, the cover lies on top of the button's centre, so the tap is
  // refused and no click is sent.
  MakeImage("cover", canvas, {100, 100}, {300, 300});
  EXPECT_FALSE(PointerRouter::TapObject(object));
  EXPECT_EQ(clicks, 0);
  SceneObject& bare = engine::SceneObject::Create("bare", &canvas);
  EXPECT_FALSE(PointerRouter::TapObject(bare));
}

}  // namespace
