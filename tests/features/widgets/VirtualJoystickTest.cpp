/*
 * Exercises two on-screen joysticks that share one pad: a component with separate events for
 * moving, small moves and stopping, and a window with one event for press, move and release. A
 * press puts the background under the finger as far as the area allows, a drag moves the handle
 * and yields a direction, and a release hides both parts. Each pointer helper queues one input and
 * runs the frame that handles it, so one call is one step. The window's fixture derives from the
 * joystick's to reuse these helpers and the pad readers.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "features/FeatureFixture.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/FadeGroup.h"
#include "features/widgets/VirtualJoystick.h"
#include "features/widgets/VirtualJoystickWindow.h"

namespace {

constexpr float kFrame = 0.0625f;
constexpr engine::Vec2 kCentre{500.0f, 500.0f};

// Failures are reported at these two lines, not at the caller, so the tables of cases mark their
// entries with SCOPED_TRACE.
void ExpectNear(engine::Vec2 actual, engine::Vec2 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// The position is relative to the parent, which is why Centre and HandleAt add half the area's
// size.
engine::Vec2 Planar(const engine::SceneObject& object) {
  const engine::Vec3 at = object.localPosition();
  return {at.x, at.y};
}

}  // namespace

class VirtualJoystickTest : public FeatureTest {
 protected:
  // A joystick whose area is the whole screen, so that area points are screen points.
  VirtualJoystick& MakeJoystick() {
    engine::SceneObject& area = MakeRect("Joystick", &Canvas(), {540.0f, 960.0f}, {1080.0f, 1920.0f}, true);
    // The joystick looks up its parts by itself, so they have to exist before it is added. Their
    // fade groups are what Alpha reads, and the 10 x 10 size is a placeholder that set-up
    // replaces.
    for (const char* part : {"Bg", "Handle"}) {
      MakeRect(part, &area, {0.0f, 0.0f}, {10.0f, 10.0f}).AddComponent<engine::FadeGroup>();
    }
    auto& joystick = area.AddComponent<VirtualJoystick>();
    // The three events go into one list, so a test sees kind, order and number of reports
    // together.
    joystick.OnMoving.Add([this](engine::Vec2 dir) { reports.push_back({"moving", dir}); });
    joystick.OnSmallMoving.Add([this](engine::Vec2 dir) { reports.push_back({"small", dir}); });
    joystick.OnMoveStop.Add([this] { reports.push_back({"stop", {}}); });
    Frames(1, kFrame);
    return joystick;
  }

  // Area points of the background's centre and of the handle (the area's origin is its lower-left corner).
  static engine::Vec2 Centre(const JoystickPad& pad) { return Planar(pad._bgRectTrans->sceneObject()) + engine::Vec2{540.0f, 960.0f}; }
  static engine::Vec2 HandleAt(const JoystickPad& pad) {
    return Planar(pad._handleRectTrans->sceneObject()) + engine::Vec2{540.0f, 960.0f};
  }
  static float Alpha(const engine::Ref<engine::UiRect>& rect) { return rect->GetComponent<engine::FadeGroup>()->alpha(); }

  void Press(engine::Vec2 at) {
    engine::Input::Press(at);
    Frames(1, kFrame);
  }
  void DragTo(engine::Vec2 at) {
    engine::Input::Move(at);
    Frames(1, kFrame);
  }
  void Release(engine::Vec2 at) {
    engine::Input::Release(at);
    Frames(1, kFrame);
  }

  struct Report {
    std::string kind;
    engine::Vec2 dir;
  };
  std::vector<Report> reports;
};

TEST_F(VirtualJoystickTest, SetUpFindsItsPartsSizesThemAndHidesThem) {
  VirtualJoystick& joystick = MakeJoystick();
  EXPECT_EQ(VirtualJoystick::Instance(), &joystick);
  ASSERT_TRUE(joystick._bgRectTrans);
  ASSERT_TRUE(joystick._handleRectTrans);
  // The background is as wide as twice the move radius of 128, and the handle is half as wide as
  // the background.
  EXPECT_EQ(joystick._bgRectTrans->rectSize(), (engine::Vec2{256.0f, 256.0f}));
  EXPECT_EQ(joystick._handleRectTrans->rectSize(), (engine::Vec2{128.0f, 128.0f}));
  EXPECT_EQ(Alpha(joystick._bgRectTrans), 0.0f);
  EXPECT_EQ(Alpha(joystick._handleRectTrans), 0.0f);
}

TEST_F(VirtualJoystickTest, DragsReportADirectionThatGrowsWithTheDistanceUpToTheRadius) {
  VirtualJoystick& joystick = MakeJoystick();
  Press(kCentre);
  EXPECT_EQ(Centre(joystick), kCentre);
  EXPECT_EQ(Alpha(joystick._bgRectTrans), 0.2f);
  struct Case {
    float right;
    const char* kind;
    engine::Vec2 dir;
    float handle;
  };
  const Case cases[] = {
      {64.0f, "moving", {0.5f, 0.0f}, 64.0f},
      {300.0f, "moving", {1.0f, 0.0f}, 128.0f},
      {-128.0f, "moving", {-1.0f, 0.0f}, -128.0f},
      {5.0f, "small", {5.0f / 128.0f, 0.0f}, 5.0f},
  };
  // The direction is the offset divided by 128: 64 gives 0.5, while 300 is capped at 1 with the
  // handle held at 128. The offset of 5 counts as a small move, but MoveDir still carries its 5 /
  // 128. One press serves all cases, so each drag is measured from kCentre and not from the drag
  // before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.right);
    // Emptied for each drag, so that the size check proves exactly one report per drag.
    reports.clear();
    DragTo(kCentre + engine::Vec2{c.right, 0.0f});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, c.kind);
    ExpectNear(reports[0].dir, c.dir, 1e-6f);
    ExpectNear(joystick.MoveDir, c.dir, 1e-6f);
    ExpectNear(HandleAt(joystick), kCentre + engine::Vec2{c.handle, 0.0f}, 1e-3f);
  }
  reports.clear();
  Release(kCentre);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].kind, "stop");
  EXPECT_EQ(joystick.MoveDir, (engine::Vec2{}));
  EXPECT_EQ(Alpha(joystick._handleRectTrans), 0.0f);
}

TEST_F(VirtualJoystickTest, TheBackgroundStaysInsideTheAreaByHalfItsScaledRadius) {
  VirtualJoystick& joystick = MakeJoystick();
  // The margin to the area's edge is 128 / 2 times the scale, plus the offset: 64 for scale 1, 96
  // for scale 1.5, and 64 + 20 = 84 with the offset. The last case presses far from every edge and
  // is not moved.
  struct Case {
    float scale;
    int offset;
    engine::Vec2 press;
    engine::Vec2 centre;
  };
  const Case cases[] = {
      {1.0f, 0, {10.0f, 10.0f}, {64.0f, 64.0f}},
      {1.5f, 0, {10.0f, 1915.0f}, {96.0f, 1920.0f - 96.0f}},
      {1.0f, 20, {1075.0f, 30.0f}, {1080.0f - 84.0f, 84.0f}},
      {1.0f, 0, {300.0f, 400.0f}, {300.0f, 400.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    // Offset and scale are set before the press, because the press is what places the background.
    joystick._limitRangeOffset = c.offset;
    joystick.SetJoyScale(c.scale);
    Press(c.press);
    EXPECT_EQ(Centre(joystick), c.centre);
    // The press point lies within the radius here, so the handle sits under the finger.
    ExpectNear(HandleAt(joystick), c.press, 1e-3f);
    Release(c.press);
  }
  EXPECT_EQ(joystick.JoyMoveRadius(), 128.0f);
}

TEST_F(VirtualJoystickTest, FollowingDragsTheBackgroundAlongAndRecentresItAfterARest) {
  VirtualJoystick& joystick = MakeJoystick();
  joystick.IsFollowHandle(true);
  joystick.ResetCenterAfterSecs(0.5f);
  Press(kCentre);
  DragTo(kCentre + engine::Vec2{300.0f, 0.0f});
  // The finger is 300 away and the radius is 128, so the background follows by the excess of 172,
  // and the direction stays at length 1.
  ExpectNear(Centre(joystick), kCentre + engine::Vec2{172.0f, 0.0f}, 1e-3f);
  ExpectNear(joystick.MoveDir, (engine::Vec2{1.0f, 0.0f}), 1e-6f);
  // The finger is now only 28 from the moved centre, within the radius, so the background stays
  // where it is.
  DragTo(kCentre + engine::Vec2{200.0f, 0.0f});
  ExpectNear(Centre(joystick), kCentre + engine::Vec2{172.0f, 0.0f}, 1e-3f);
  // Eight frames are exactly 0.5 s of rest and still change nothing; the ninth puts the centre
  // under the handle.
  Frames(8, kFrame);
  ExpectNear(Centre(joystick), kCentre + engine::Vec2{172.0f, 0.0f}, 1e-3f);
  Frames(1, kFrame);
  ExpectNear(Centre(joystick), HandleAt(joystick), 1e-3f);

  joystick._normalDis = false;
  DragTo(kCentre + engine::Vec2{200.0f, 30.0f});
  // With _normalDis off, MoveDir is the plain offset in points. The centre was moved to 200 on the
  // right, so this drag gives (0, 30) and not 30 / 128.
  ExpectNear(joystick.MoveDir, (engine::Vec2{0.0f, 30.0f}), 1e-3f);
}

class VirtualJoystickWindowTest : public VirtualJoystickTest {
 protected:
  VirtualJoystickWindow& Open() {
    VirtualJoystickWindow* window = VirtualJoystickWindow::Instance();
    EXPECT_NE(window, nullptr);
    // Added before the window opens, so an event raised by opening would be recorded too.
    window->OnMoving.Add([this](bool pressed, bool moving, engine::Vec2 dir) { events.emplace_back(pressed, moving, dir); });
    VirtualJoystickWindow::OpenWindow();
    Frames(1, kFrame);
    return *window;
  }

  std::vector<std::tuple<bool, bool, engine::Vec2>> events;
};

TEST_F(VirtualJoystickWindowTest, OpeningSizesAndHidesItAndLogsTheRange) {
  engine::LogCapture log;
  VirtualJoystickWindow& window = Open();
  // The same margin of 64 as the joystick's bounds the centre: 1080 - 64 = 1016 and 1920 - 64 =
  // 1856.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "_minPos (64.00, 64.00) _maxPos (1016.00, 1856.00)"));
  EXPECT_EQ(window._bgRectTrans->rectSize(), (engine::Vec2{256.0f, 256.0f}));
  EXPECT_EQ(Alpha(window._bgRectTrans), 0.0f);
}

TEST_F(VirtualJoystickWindowTest, ItIgnoresThePointerUntilUsedAndThenReportsPressMoveAndRelease) {
  VirtualJoystickWindow& window = Open();
  const engine::Vec2 before = Centre(window);
  Press(kCentre);
  DragTo(kCentre + engine::Vec2{64.0f, 0.0f});
  Release(kCentre);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Centre(window), before);

  // Until this flag is set, a full press, drag and release neither raises events nor moves the
  // pad.
  window.mUsed = true;
  Press(kCentre);
  EXPECT_EQ(Centre(window), kCentre);
  EXPECT_EQ(Alpha(window._handleRectTrans), 0.2f);
  DragTo(kCentre + engine::Vec2{64.0f, 0.0f});
  EXPECT_TRUE(window.mIsMove);
  ExpectNear(window.mMoveSpeed, (engine::Vec2{0.5f, 0.0f}), 1e-6f);
  // A drag of 5 points is too small to count as moving: the fields read as standing still, while
  // the event still carries the direction 5 / 128.
  DragTo(kCentre + engine::Vec2{0.0f, 5.0f});
  EXPECT_FALSE(window.mIsMove);
  EXPECT_EQ(window.mMoveSpeed, (engine::Vec2{}));
  Release(kCentre);
  // One event each for the press, the two drags and the release, as a tuple of pressed, moving and
  // direction.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0], std::make_tuple(true, false, engine::Vec2{}));
  EXPECT_EQ(std::get<1>(events[1]), true);
  ExpectNear(std::get<2>(events[2]), (engine::Vec2{0.0f, 5.0f / 128.0f}), 1e-6f);
  EXPECT_EQ(std::get<1>(events[2]), false);
  EXPECT_EQ(events[3], std::make_tuple(false, false, engine::Vec2{}));
  EXPECT_EQ(Alpha(window._handleRectTrans), 0.0f);
}
