/*
 * Drives the resolution panel and the demo component through simulated frames and checks the
 * render scale, the label text and the target frame rate. A test builds a panel with its label,
 * then calls Frame, which feeds a button and a frame cost before it steps the player. The results
 * are read from the panel's own fields, from the label and from the static DisplaySettings, which
 * are reset around each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/FrameworkTest.h"
#include "engine/core/StaticResets.h"
#include "engine/camera/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/player/Player.h"
#include "engine/render/DisplaySettings.h"
#include "engine/render/FrameCosts.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "shell/quality/Demo.h"
#include "shell/quality/DynamicResolutionTest.h"

namespace {

class ResolutionPanelTest : public FrameworkTest {
 protected:
  ResolutionPanelTest() { ResetStatics(); }
  ~ResolutionPanelTest() override { ResetStatics(); }

  static void ResetStatics() {
    engine::StaticResets::ResetAll();
  }

  // The label is added first so that the panel's screenText can be set before the first frame
  // runs.
  DynamicResolutionTest& MakePanel() {
    engine::SceneObject& object = engine::SceneObject::Create("Panel");
    text_ = &object.AddComponent<engine::Text>();
    DynamicResolutionTest& panel = object.AddComponent<DynamicResolutionTest>();
    panel.screenText = *text_;
    return panel;
  }

  // Input and cost go in before the step, so the panel's update in that same step can see them.
  // The cost pair is GPU 2.5 and CPU 16.25, as the label test reads them back.
  void Frame(const char* button = nullptr) {
    if (button) engine::Input::FeedButton(button);
    engine::FrameCosts::Record({2.5, 16.25});
    player.Step(1.0f / 60.0f);
  }

  engine::Text* text_ = nullptr;
  engine::Player player;
};

TEST_F(ResolutionPanelTest, TheButtonsStepTheRenderScaleWithinItsLimits) {
  DynamicResolutionTest& panel = MakePanel();
  struct Press {
    const char* button;
    float scale;
  };
  // From 1.0 two presses go down to 0.8, two go back up and a third is held at 1.0. Five more go
  // down to 0.5, where the sixth is held.
  const Press presses[] = {{"Fire1", 0.9f}, {"Fire1", 0.8f}, {"Fire2", 0.9f}, {"Fire2", 1.0f}, {"Fire2", 1.0f},
                           {"Fire1", 0.9f}, {"Fire1", 0.8f}, {"Fire1", 0.7f}, {"Fire1", 0.6f}, {"Fire1", 0.5f},
                           {"Fire1", 0.5f}};
  for (const Press& press : presses) {
    Frame(press.button);
    // Repeated steps of a tenth gather float rounding, hence the tolerance. The settings are
    // compared exactly because they must hold the very value the panel has.
    EXPECT_NEAR(panel.m_widthScale, press.scale, 1e-5f) << press.button;
    EXPECT_NEAR(panel.m_heightScale, press.scale, 1e-5f) << press.button;
    EXPECT_EQ(engine::DisplaySettings::renderScaleX(), panel.m_widthScale);
    EXPECT_EQ(engine::DisplaySettings::renderScaleY(), panel.m_heightScale);
  }
  // An unchanged scale leaves a scale set elsewhere alone.
  engine::DisplaySettings::SetRenderScale(0.75f, 0.75f);
  // The panel stands at its lower limit of 0.5, so neither an idle frame nor another Fire1 changes
  // its scale, and the 0.75 survives.
  Frame();
  Frame("Fire1");
  EXPECT_EQ(engine::DisplaySettings::renderScaleX(), 0.75f);
}

TEST_F(ResolutionPanelTest, TheLabelShowsTheScaleTheScaledResolutionAndTheLastFramesCost) {
  engine::Screen::SetSize(1080, 1920);
  MakePanel();
  Frame();
  EXPECT_EQ(text_->text(), "Scale: 1.000x1.000\nResolution: 1080x1920\n");
  Frame();
  EXPECT_EQ(text_->text(), "Scale: 1.000x1.000\nResolution: 1080x1920\n");
  // The cost lines are absent from the first two frames and present on this third one. The
  // resolution follows the new scale: 1080 x 0.9 = 972 and 1920 x 0.9 = 1728.
  Frame("Fire1");
  EXPECT_EQ(text_->text(),
            "Scale: 0.900x0.900\nResolution: 972x1728\nScaleFactor: 0.900x0.900\nGPU: 2.500 CPU: 16.250");
}

TEST_F(ResolutionPanelTest, TheDemoSetsThirtyFramesPerSecondWhenItWakes) {
  engine::DisplaySettings::SetTargetFrameRate(120);
  // No frame is stepped here: adding the component is enough to wake it and replace the 120 set
  // above.
  engine::SceneObject::Create("Demo").AddComponent<Demo>();
  EXPECT_EQ(engine::DisplaySettings::targetFrameRate(), 30);
}

}  // namespace
