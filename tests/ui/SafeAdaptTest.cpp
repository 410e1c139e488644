/*
 * Checks how an element is shifted when SafeAdapt is added to it, for several system strings and
 * screen sizes. The component works as soon as it is added and keeps the Android level in a
 * static, so the system and the screen have to be set first and the level reset between cases.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "engine/camera/Screen.h"
#include "engine/core/SystemInfo.h"
#include "ui/window/SafeAdapt.h"

namespace {

class SafeAdaptTest : public windowtest::WindowTest {
 protected:
};

TEST_F(SafeAdaptTest, MovesElementsDownOnlyOnTallScreensOfOldAndroid) {
  struct Case {
    const char* os;
    int width, height;
    float y;  // after waking, from 100
    SafeAdapt::Device device;
  };
  // Only the first row moves: level 27 on a 2340 / 1080 = 2.17 screen takes 88 off, 100 to 12. At
  // 1.78 and 1.33 the same level leaves the element alone, and so do levels 28 and 29, another
  // system, or a level that is not a number.
  const Case cases[] = {
      {"Android OS 8.1.0 / API-27 (OPM1)", 1080, 2340, 12.0f, SafeAdapt::Device::PhoneX},
      {"Android OS 8.1.0 / API-27 (OPM1)", 1080, 1920, 100.0f, SafeAdapt::Device::Phone},
      {"Android OS 8.1.0 / API-27 (OPM1)", 1536, 2048, 100.0f, SafeAdapt::Device::Ipad},
      {"Android OS 9 / API-28 (PPR1)", 1080, 2340, 100.0f, SafeAdapt::Device::Phone},
      {"Android OS 10 / API-29 (QP1A)", 1080, 2340, 100.0f, SafeAdapt::Device::Phone},
      {"Linux", 1080, 2340, 100.0f, SafeAdapt::Device::Phone},
      {"Android / API-x1", 1080, 2340, 100.0f, SafeAdapt::Device::Phone},
  };
  for (const Case& c : cases) {
    // Without this each later case would be judged by the level 27 of the first.
    SafeAdapt::ResetSdkVersion();
    engine::SystemInfo::SetOperatingSystem(c.os);
    engine::Screen::SetSize(c.width, c.height);
    engine::SceneObject& object = engine::SceneObject::Create("bar");
    object.AddComponent<engine::UiRect>().SetAnchorOffset({5.0f, 100.0f});
    const SafeAdapt& adapt = object.AddComponent<SafeAdapt>();
    EXPECT_EQ(object.localPosition().y, c.y) << c.os << " " << c.width << "x" << c.height;
    EXPECT_EQ(object.localPosition().x, 5.0f);
    EXPECT_EQ(adapt.device, c.device) << c.os;
  }
}

TEST_F(SafeAdaptTest, ReadsTheLevelOnceAndReportsAMissingRectangle) {
  engine::SystemInfo::SetOperatingSystem("Android OS 7.0 / API-24 (NRD90M)");
  engine::Screen::SetSize(1080, 2340);
  engine::LogCapture log;
  engine::SceneObject::Create("bare").AddComponent<SafeAdapt>();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RectTransfrom is null!"));
  EXPECT_EQ(SafeAdapt::sdkVersion(), 24);
  // The level read first holds for every later element.
  engine::SystemInfo::SetOperatingSystem("Android OS 10 / API-29 (QP1A)");
  engine::SceneObject& object = engine::SceneObject::Create("bar");
  object.AddComponent<engine::UiRect>();
  object.AddComponent<SafeAdapt>();
  // Level 29 would leave the element at 0; the shift to -88 shows that the stored 24 was used.
  EXPECT_EQ(object.localPosition().y, -88.0f);
}

}  // namespace
