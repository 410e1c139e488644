/*
 * Checks that money text is a rounded whole number without a DataMgr or with its decimal switch
 * off, and shows decimals once the switch is on.
 */
#include "shell/FrameworkUtil.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "shell/DataMgr.h"
#include "shell/ShellFixture.h"

namespace {

class FrameworkUtilTest : public ShellTest {};

TEST_F(FrameworkUtilTest, MoneyTextFollowsTheDataManagersDecimalSwitch) {
  EXPECT_EQ(FrameworkUtil::ShortStr(12.345), "12");
  DataMgr& dataMgr = engine::SceneObject::Create("DataMgr").AddComponent<DataMgr>();
  EXPECT_EQ(FrameworkUtil::ShortStr(12.345), "12");
  // 12.99 gives 13, so the fraction is rounded, not cut off.
  EXPECT_EQ(FrameworkUtil::ShortStr(12.99f), "13");
  dataMgr.mShowDecimal = true;
  EXPECT_EQ(FrameworkUtil::ShortStr(12.25), "12.25");
  EXPECT_EQ(FrameworkUtil::ShortStr(1234567.0), "1.23M");
}

}  // namespace
