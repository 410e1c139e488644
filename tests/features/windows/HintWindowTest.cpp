/*
 * Opens the hint bubble at given points and checks where it lands, what it logs and how it closes.
 * The fixture takes the shared window instance, and its helpers read the label and bubble position
 * straight from the window's parts, so both pointers are asserted first. A test sets the label's
 * size, calls ShowHint, reads the result and closes again, because the same window serves every
 * opening.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/PointerRouter.h"
#include "features/FeatureFixture.h"
#include "features/windows/HintWindow.h"

class HintWindowTest : public FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    hint = HintWindow::Instance();
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(hint->mArtWin, nullptr);
  }

  engine::Text& Label() const { return *hint->mArtWin->mTxtContent; }
  engine::Vec2 Bubble() const {
    const engine::Vec3 at = hint->mArtWin->mContent->sceneObject().localPosition();
    return {at.x, at.y};
  }

  HintWindow* hint = nullptr;
};

TEST_F(HintWindowTest, TheBubbleStaysInsideTheBandAroundTheCentreWithItsLowerBoundFirst) {
  struct Case {
    float x;
    float textWidth;
    float placed;
  };
  const Case cases[] = {
      {300.0f, 200.0f, 270.0f},   // w 210, half 105: at most 375 - 105
      {-400.0f, 200.0f, -270.0f}, // at least 105 - 375
      {120.0f, 200.0f, 120.0f},
      {100.0f, 800.0f, -30.0f},   // wider than the band: raised to 30, then lowered to -30
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    // The size must be set before ShowHint, which derives the bubble width from it: 200 gives 210,
    // the width the log test expects.
    Label().uiRect().SetRectSize({c.textWidth, 100.0f});
    hint->ShowHint("Tap {here}", {c.x, 500.0f});
    EXPECT_EQ(Bubble().x, c.placed);
    EXPECT_EQ(Bubble().y, 500.0f);
    EXPECT_TRUE(hint->hasOpen);
    hint->CloseWindow();
  }
  EXPECT_EQ(Label().text(), "Tap {here}") << "shown as written";
}

TEST_F(HintWindowTest, ShowingLogsThePointAndWidthAndTheCloseButtonClosesIt) {
  engine::LogCapture log;
  Label().uiRect().SetRectSize({200.0f, 100.0f});
  hint->ShowHint("Unlock the slide", {300.0f, -120.0f});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "ShowHint pos:(300.00, -120.00), uiWidth:210"));
  Frames(10);
  EXPECT_TRUE(engine::PointerRouter::TapObject(hint->mArtWin->mBtnClose->sceneObject()));
  EXPECT_FALSE(hint->hasOpen);
  // Closing leaves no click handler behind, so reopening does not stack a second one.
  EXPECT_EQ(hint->mArtWin->mBtnClose->onClick.Count(), 0u);

  // Each opening wires the button again.
  hint->ShowHint("again", {0.0f, 0.0f});
  Frames(10);
  EXPECT_TRUE(engine::PointerRouter::TapObject(hint->mArtWin->mBtnClose->sceneObject()));
  EXPECT_FALSE(hint->hasOpen);
}
