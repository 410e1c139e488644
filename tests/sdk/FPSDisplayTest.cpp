/*
 * Checks the frame rate counter by itself and then the component that shows its result. The
 * counter gathers frames and time until an interval ends and only then changes its text; the
 * component feeds it unscaled time and writes to a text label or draws its own.
 */
#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "engine/camera/Screen.h"
#include "engine/render/ImmediateGui.h"
#include "engine/ui/Text.h"
#include "sdk/bootstrap/FPSDisplay.h"

using Kestrel::Bundles::Internal::FPSDisplay;
using Kestrel::Bundles::Internal::FrameRateCounter;

TEST(FrameRateCounter, AnIntervalWithoutFramesOrTimeGivesZero) {
  FrameRateCounter counter(0.0f);
  EXPECT_EQ(counter.GetIntervalFPS(), 0.0f);
  EXPECT_EQ(counter.GetIntervalFrameMS(), 0.0f);
  EXPECT_TRUE(counter.Tick(0.0f)) << "an interval of 0 ends at every frame";
  EXPECT_EQ(counter.fps(), 0.0f);
  EXPECT_EQ(counter.frameMS(), 0.0f);
  EXPECT_EQ(counter.Text(), "FPS: .00 (.00 ms)");

  FrameRateCounter counting(1.0f);
  counting.Tick(0.0f);
  EXPECT_EQ(counting.GetIntervalFPS(), 0.0f);
  EXPECT_EQ(counting.GetIntervalFrameMS(), 0.0f);
  // Two ticks with 0.25 seconds in total give 2 / 0.25 = 8 frames per second and 0.25 / 2 = 125 ms
  // per frame. The first tick counts as a frame although it added no time.
  counting.Tick(0.25f);
  EXPECT_EQ(counting.GetIntervalFPS(), 8.0f);
  EXPECT_EQ(counting.GetIntervalFrameMS(), 125.0f);
}

TEST_F(SdkFixture, FPSDisplayWritesItsLabelEveryFrameOnUnscaledTime) {
  engine::SceneObject& root = engine::SceneObject::Create("Fps");
  // Kept inactive until its fields are set, so the display starts with this interval and label.
  root.SetActive(false);
  FPSDisplay& display = root.AddComponent<FPSDisplay>();
  engine::Text& text = engine::SceneObject::Create("Label", &root).AddComponent<engine::Text>();
  display.updateInterval = 0.25f;
  display.textMesh = &text;
  root.SetActive(true);

  // Scaled time stands still here, so the label can only change if the display counts unscaled
  // time.
  engine::Time::SetClockRate(0.0f);
  Frames(1, 0.125f);
  EXPECT_EQ(text.text(), "FPS: .00 (.00 ms)");  // before the first interval ends
  // The second step of 0.125 completes the 0.25 interval: 2 frames in 0.25 seconds are 8 per
  // second.
  Frames(1, 0.125f);
  EXPECT_EQ(text.text(), "FPS: 8.00 (125.00 ms)");
  EXPECT_EQ(display.fps(), 8.0f);
  EXPECT_EQ(display.frameMS(), 125.0f);
}

// Without a text label it draws itself every frame: at its position, or that far from the right edge
// less the text's width, in its size, bold, in its colour. With a text label nothing is drawn.
TEST_F(SdkFixture, FPSDisplayWithoutATextLabelDrawsItsOwnLabel) {
  engine::Screen::SetSize(1000, 2000);
  engine::SceneObject& root = engine::SceneObject::Create("Fps");
  root.SetActive(false);
  FPSDisplay& display = root.AddComponent<FPSDisplay>();
  display.updateInterval = 0.25f;
  display.colour = {1, 0, 0, 1};
  display.size = 20;
  root.SetActive(true);

  Frames(1, 0.125f);
  ASSERT_EQ(engine::ImmediateGui::Labels().size(), 1u);
  const engine::GuiLabel& first = engine::ImmediateGui::Labels()[0];
  EXPECT_EQ(first.text, "FPS: .00 (.00 ms)");
  // No position was set, so the label sits at the default 16, 16.
  EXPECT_EQ(first.rect, (engine::GuiRect{16, 16, 200, 100}));
  EXPECT_EQ(first.style.fontSize, 20);
  EXPECT_TRUE(first.style.bold);
  EXPECT_EQ(first.style.textColor, (engine::Color{1, 0, 0, 1}));

  display.alignment = FPSDisplay::Alignment::Right;
  display.position = {30, 40};
  Frames(1, 0.125f);
  ASSERT_EQ(engine::ImmediateGui::Labels().size(), 1u);
  const engine::GuiLabel& right = engine::ImmediateGui::Labels()[0];
  EXPECT_EQ(right.text, "FPS: 8.00 (125.00 ms)");
  // Measured with the label's own style, because size and bold change the width.
  const float width = engine::ImmediateGui::CalcSize(right.text, right.style).x;
  EXPECT_GT(width, 0.0f);
  // With right alignment, x is the screen width of 1000 less the position's 30 and the text width.
  // The y value and the 200 by 100 box do not depend on the alignment.
  EXPECT_EQ(right.rect, (engine::GuiRect{1000 - 30 - width, 40, 200, 100}));

  display.textMesh = &engine::SceneObject::Create("Label", &root).AddComponent<engine::Text>();
  Frames(1, 0.125f);
  EXPECT_TRUE(engine::ImmediateGui::Labels().empty());
  // The screen size is shared state, so it is put back for the tests that follow.
  engine::Screen::Reset();
}
