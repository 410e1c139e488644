#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "engine/ui/Text.h"
#include "sdk/bootstrap/FPSDisplay.h"

using Kestrel::Bundles::Internal::FPSDisplay;

TEST_F(SdkFixture, FPSDisplayWritesItsLabelEveryFrameOnUnscaledTime) {
  engine::SceneObject& root = engine::SceneObject::Create("Fps");
  root.SetActive(false);
  FPSDisplay& display = root.AddComponent<FPSDisplay>();
  engine::Text& text = engine::SceneObject::Create("Label", &root).AddComponent<engine::Text>();
  display.updateInterval = 0.25f;
  display.textMesh = &text;
  root.SetActive(true);

  engine::Time::SetTimeScale(0.0f);
  Frames(1, 0.125f);
  EXPECT_EQ(text.text(), "FPS: .00 (.00 ms)");  // before the first interval ends
  Frames(1, 0.125f);
  EXPECT_EQ(text.text(), "FPS: 8.00 (125.00 ms)");
  EXPECT_EQ(display.fps(), 8.0f);
  EXPECT_EQ(display.frameMS(), 125.0f);
}
