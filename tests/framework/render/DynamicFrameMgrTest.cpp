/*
 * Feeds the frame manager made-up render times and checks the quality level it picks from them and
 * the display settings that level writes. Frame(ms) records a cost and steps the player once. From
 * the third frame on the manager stores that cost in a ring of 30 slots, and their mean decides
 * the level once enough frames have passed. To skip the wait, some tests write the manager's start
 * frame, ring, level or forced level directly before stepping.
 */
#include <gtest/gtest.h>

#include <string>

#include "RenderFixture.h"
#include "engine/camera/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/camera/CameraMgr.h"
#include "framework/render/DynamicFrameMgr.h"

namespace {

using Pebblekit::DynamicFrameMgr;
using Pebblekit::DynamicType;
using engine::DisplaySettings;
using engine::ShadowMode;

class DynamicFrameMgrTest : public RenderFixture {
 protected:
  // Adds a new object to the scene on each call, and that object owns the returned component. A
  // test that calls this repeatedly has to destroy the earlier object itself, or several managers
  // step in the same frame.
  DynamicFrameMgr& Make() {
    return engine::SceneObject::Create("DynamicFrameMgr").AddComponent<DynamicFrameMgr>();
  }
};

TEST_F(DynamicFrameMgrTest, TheFirstTwoFramesRecordNothingAndTheMeanCountsAllThirtySlots) {
  DynamicFrameMgr& dynamic = Make();
  Frame(5.0);
  Frame(6.0);
  // The first two frames are counted but leave the ring alone, so the index is still 0 and the 9
  // ms of the third frame lands in slot 0.
  EXPECT_EQ(dynamic.m_frameCount, 2u);
  EXPECT_EQ(dynamic.mLastGpuIndex, 0);
  EXPECT_EQ(dynamic.mMeanGpuTimes, 0.0);
  Frame(9.0);
  EXPECT_EQ(dynamic.mAllGpuTimes[0], 9.0);
  EXPECT_EQ(dynamic.m_gpuFrameTime, 9.0);
  // The divisor is the full ring size even with one sample in it: 9 / 30 = 0.3 ms. Early means
  // therefore read far too low.
  EXPECT_DOUBLE_EQ(dynamic.mMeanGpuTimes, 9.0 / 30.0);
  // Slots 1 to 29 are filled and the index comes back to 0. The mean is now (9 + 87) / 30 = 3.2
  // ms.
  Frames(29, 3.0);
  EXPECT_EQ(dynamic.mLastGpuIndex, 0);
  EXPECT_DOUBLE_EQ(dynamic.mMeanGpuTimes, (9.0 + 29 * 3.0) / 30.0);
  // The ring wraps after 30 samples: slot 0 takes the 31st.
  Frame(3.0);
  EXPECT_EQ(dynamic.mAllGpuTimes[0], 3.0);
  EXPECT_DOUBLE_EQ(dynamic.mMeanGpuTimes, 3.0);
}

TEST_F(DynamicFrameMgrTest, ASteadyTwelveMillisecondsGoesHighAtFrame150) {
  engine::LogCapture log;
  // Both settings start away from what High writes, so the checks on 60 and HardAndSoft can pass
  // only if the level change really set them.
  DisplaySettings::SetTargetFrameRate(120);
  DisplaySettings::SetShadowMode(ShadowMode::Off);
  DynamicFrameMgr& dynamic = Make();
  // The ring has been full of 12 ms samples since frame 32, so only the frame number holds the
  // decision back here.
  Frames(149, 12.0);
  EXPECT_EQ(dynamic.mDynamicType, DynamicType::None);
  EXPECT_EQ(DisplaySettings::targetFrameRate(), 120);
  Frame(12.0);
  EXPECT_EQ(dynamic.mDynamicType, DynamicType::High);
  EXPECT_EQ(DisplaySettings::targetFrameRate(), 60);
  EXPECT_EQ(DisplaySettings::shadowMode(), ShadowMode::HardAndSoft);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "OnHigh mMeanGpuTimes:12"));
}

// The level in force, a steady mean, the level that follows.
struct Step {
  DynamicType from;
  double meanMs;
  DynamicType to;
};

TEST_F(DynamicFrameMgrTest, EachLevelMovesByItsOwnThresholds) {
  // The same mean can lead to different levels depending on the one in force: 20 ms keeps High but
  // lifts Low only to Normal, and 35 ms leaves Normal alone while 34 ms already drops High to Low.
  // A mean of 0 gives Normal from both None and High.
  const Step steps[] = {
      {DynamicType::None, 16.0, DynamicType::High},    {DynamicType::None, 33.0, DynamicType::Normal},
      {DynamicType::None, 34.0, DynamicType::Low},     {DynamicType::None, 0.0, DynamicType::Normal},
      {DynamicType::High, 20.0, DynamicType::High},    {DynamicType::High, 25.0, DynamicType::Normal},
      {DynamicType::High, 34.0, DynamicType::Low},     {DynamicType::High, 0.0, DynamicType::Normal},
      {DynamicType::Normal, 10.0, DynamicType::High},  {DynamicType::Normal, 35.0, DynamicType::Normal},
      {DynamicType::Normal, 40.0, DynamicType::Normal}, {DynamicType::Normal, 41.0, DynamicType::Low},
      {DynamicType::Low, 15.0, DynamicType::High},     {DynamicType::Low, 16.0, DynamicType::High},
      {DynamicType::Low, 18.0, DynamicType::Normal},   {DynamicType::Low, 20.0, DynamicType::Normal},
      {DynamicType::Low, 21.0, DynamicType::Low},
  };
  for (const Step& step : steps) {
    DynamicFrameMgr& dynamic = Make();
    // The first decision falls on the first recorded frame.
    dynamic.mDynamicStartFrame = 3;
    dynamic.mDynamicType = step.from;
    // A full ring makes the mean exact at the first decision. With one sample in an empty ring, 16
    // ms would read as about 0.53 ms.
    dynamic.mAllGpuTimes.fill(step.meanMs);
    Frames(3, step.meanMs);
    EXPECT_EQ(dynamic.mDynamicType, step.to) << engine::EnumName(step.from) << " at " << step.meanMs << " ms";
    // Otherwise this manager would go on stepping and writing the shared display settings during
    // the next cases.
    dynamic.sceneObject().Destroy();
  }
}

TEST_F(DynamicFrameMgrTest, SettingsAreAppliedOnlyWhenTheLevelChanges) {
  DynamicFrameMgr& dynamic = Make();
  Frames(150, 25.0);
  ASSERT_EQ(dynamic.mDynamicType, DynamicType::Normal);
  EXPECT_EQ(DisplaySettings::targetFrameRate(), 30);
  EXPECT_EQ(DisplaySettings::shadowMode(), ShadowMode::Off);
  // A marker value: if the level's settings were written again on each frame, this would turn back
  // into 30.
  DisplaySettings::SetTargetFrameRate(120);
  Frames(5, 25.0);
  EXPECT_EQ(DisplaySettings::targetFrameRate(), 120);
}

TEST_F(DynamicFrameMgrTest, AForcedLevelIsAppliedAtOnceAndHeldUntilTheStepsComeBackToNone) {
  engine::Screen::SetSize(1440, 2560);
  DynamicFrameMgr& dynamic = Make();
  dynamic.mForceDynamicType = DynamicType::Low;
  // One frame is enough, although no sample exists yet; that is why the debug text shows GPU:0.0.
  // The scale comes from the width: 720 / 1440 = 0.5.
  Frame(5.0);
  EXPECT_EQ(dynamic.mDynamicType, DynamicType::Low);
  EXPECT_EQ(DisplaySettings::renderScaleX(), 0.5f);
  EXPECT_EQ(DisplaySettings::renderScaleY(), 0.5f);
  EXPECT_EQ(dynamic.DebugTxt(), " Resolution:1440x2560 GPU:0.0 Type:Low Force:Low wScale:0.5-1440x2560");
  // Measured normally, 5 ms would have left Low long before 200 frames are over.
  Frames(200, 5.0);
  EXPECT_EQ(dynamic.mDynamicType, DynamicType::Low);

  dynamic.IncForceDynamic();
  EXPECT_EQ(dynamic.mForceDynamicType, DynamicType::None);
  Frame(5.0);
  // Measured from the level in force: 5 ms at Low goes High.
  EXPECT_EQ(dynamic.mDynamicType, DynamicType::High);
  EXPECT_EQ(DisplaySettings::renderScaleX(), 1.0f);

  std::string cycle;
  // Starts from None. Five steps show the whole cycle and its wrap, and Disable is not part of it.
  for (int i = 0; i < 5; ++i) {
    dynamic.IncForceDynamic();
    cycle += engine::EnumName(dynamic.mForceDynamicType) + " ";
  }
  EXPECT_EQ(cycle, "High Normal Low None High ");
}

TEST_F(DynamicFrameMgrTest, LowRendersSevenHundredTwentyPixelsWideOnWiderScreens) {
  struct Case {
    int width;
    float scale;
  };
  engine::SceneObject& cameraObject = engine::SceneObject::Create("Camera");
  engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
  Pebblekit::CameraMgr& cameras = engine::SceneObject::Create("CameraMgr").AddComponent<Pebblekit::CameraMgr>();
  cameras.mCamera = camera;
  DynamicFrameMgr& dynamic = Make();
  for (const Case c : {Case{1440, 0.5f}, Case{720, 1.0f}, Case{480, 1.0f}, Case{1080, 720.0f / 1080.0f}}) {
    engine::Screen::SetSize(c.width, 1920);
    // Starting from 0.3 shows that the scale of 1 for widths of 720 and below is written, not just
    // left over.
    DisplaySettings::SetRenderScale(0.3f, 0.3f);
    dynamic.OnLow();
    EXPECT_EQ(DisplaySettings::renderScaleX(), c.scale) << c.width;
    EXPECT_EQ(DisplaySettings::renderScaleY(), c.scale) << c.width;
  }
  EXPECT_TRUE(camera.followsRenderScale());
}

TEST_F(DynamicFrameMgrTest, DisableStopsEverything) {
  DynamicFrameMgr& dynamic = Make();
  dynamic.mForceDynamicType = DynamicType::Disable;
  Frames(200, 12.0);
  // A count of 0 shows that Disable stops the frame before it is even counted. Otherwise 12 ms
  // would have reached High at frame 150.
  EXPECT_EQ(dynamic.m_frameCount, 0u);
  EXPECT_EQ(dynamic.mDynamicType, DynamicType::None);
  EXPECT_EQ(DisplaySettings::targetFrameRate(), DisplaySettings::kNoTargetFrameRate);
}

}  // namespace
