/*
 * Checks that pointer and button events wait until the next frame takes them, then show as edges
 * and held state for that frame. Tests feed events through Input, call Frame to step a player
 * once, and compare the three pointer flags it returns. Input's state is static, so the fixture
 * resets it before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Vec2.h"
#include "engine/player/Player.h"

using engine::Input;
using engine::Vec2;

namespace {

struct Seen {
  bool down;
  bool held;
  bool up;
  friend bool operator==(const Seen&, const Seen&) = default;
};

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::StaticResets::ResetAll(); }
  void TearDown() override { engine::StaticResets::ResetAll(); }

  Seen Frame() {
    player.Step(1.0f / 60.0f);
    return {Input::PointerDown(), Input::PointerHeld(), Input::PointerUp()};
  }

  engine::Player player;
};

}  // namespace

TEST_F(InputTest, APressHoldAndReleaseShowOnTheirFrames) {
  Input::Press({100, 200});
  // Nothing shows before the frame that takes it.
  EXPECT_FALSE(Input::PointerDown());
  EXPECT_EQ(Frame(), (Seen{true, true, false}));
  EXPECT_EQ(Input::PointerPosition(), (Vec2{100, 200}));
  Input::Move({150, 180});
  Input::Move({160, 170});
  EXPECT_EQ(Frame(), (Seen{false, true, false}));
  EXPECT_EQ(Input::PointerPosition(), (Vec2{160, 170}));
  Input::Release({161, 171});
  EXPECT_EQ(Frame(), (Seen{false, false, true}));
  EXPECT_EQ(Input::PointerPosition(), (Vec2{161, 171}));
  EXPECT_EQ(Frame(), (Seen{false, false, false}));
}

TEST_F(InputTest, ATapWithinOneFrameShowsBothEdgesAndStrayEdgesAreIgnored) {
  Input::Press({5, 5});
  // Held is the state at the end of the frame, so a press and a release in one frame give both
  // edges but no hold.
  Input::Release({6, 5});
  EXPECT_EQ(Frame(), (Seen{true, false, true}));

  Input::Release({1, 1});
  EXPECT_EQ(Frame(), (Seen{false, false, false}));
  Input::Press({2, 2});
  Frame();
  // The pointer is already down, so the second press gives no new edge, yet its position is taken.
  Input::Press({3, 3});
  EXPECT_EQ(Frame(), (Seen{false, true, false}));
  EXPECT_EQ(Input::PointerPosition(), (Vec2{3, 3}));
}

TEST_F(InputTest, TheOverUITestAnswersForThePointerPosition) {
  EXPECT_FALSE(Input::IsPointerOverUI());
  Input::SetOverUITest([](Vec2 position) { return position.y > 1000; });
  Input::Move({10, 1500});
  Frame();
  EXPECT_TRUE(Input::IsPointerOverUI());
  Input::Move({10, 500});
  Frame();
  EXPECT_FALSE(Input::IsPointerOverUI());
  // Reset drops the test function, so the position that was over the UI before no longer counts.
  Input::Reset();
  Input::Move({10, 1500});
  Frame();
  EXPECT_FALSE(Input::IsPointerOverUI());
}

TEST_F(InputTest, ANamedButtonShowsOnTheFrameAfterItWasPressedOnly) {
  Input::FeedButton("Fire1");
  EXPECT_FALSE(Input::ButtonWentDown("Fire1"));
  Frame();
  EXPECT_TRUE(Input::ButtonWentDown("Fire1"));
  EXPECT_FALSE(Input::ButtonWentDown("Fire2"));
  Frame();
  EXPECT_FALSE(Input::ButtonWentDown("Fire1"));
  // Reset also discards a press still waiting for its frame.
  Input::FeedButton("Fire2");
  Input::Reset();
  Frame();
  EXPECT_FALSE(Input::ButtonWentDown("Fire2"));
}
