/*
 * Checks that a check result keeps its success flag, its status and an optional payload as
 * separate parts, none corrected by another. The text form prints the flag and the status name and
 * leaves the payload out. The last test ties the status enum to its name table.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/check/CheckResult.h"

using Pebblekit::CheckResult;
using Pebblekit::CheckStatus;

TEST(CheckResult, FactoriesDefaultsAndText) {
  EXPECT_EQ(CheckResult::DefaultSuccess.ToString(), "mSuccess:True,mCheckStatus:Success");
  EXPECT_EQ(CheckResult::DefaultFail.ToString(), "mSuccess:False,mCheckStatus:Fail");
  EXPECT_FALSE(CheckResult::DefaultSuccess.mData.has_value());

  const CheckResult max = CheckResult::BuildFail(CheckStatus::Fail_MAX);
  EXPECT_FALSE(max.mSuccess);
  EXPECT_EQ(max.ToString(), "mSuccess:False,mCheckStatus:Fail_MAX");

  const CheckResult ok = CheckResult::BuildSuccess(std::string("park 2"));
  EXPECT_TRUE(ok.mSuccess);
  EXPECT_EQ(ok.mCheckStatus, CheckStatus::Success);
  EXPECT_EQ(std::any_cast<std::string>(ok.mData), "park 2");
  EXPECT_EQ(ok.ToString(), "mSuccess:True,mCheckStatus:Success");
}

// Only the flag decides; the reason is not checked against it.
TEST(CheckResult, FlagAloneDecidesSuccess) {
  EXPECT_FALSE(CheckResult().mSuccess);
  EXPECT_EQ(CheckResult().mCheckStatus, CheckStatus::Success);
  EXPECT_EQ(CheckResult::BuildFail(CheckStatus::Success).ToString(), "mSuccess:False,mCheckStatus:Success");
  EXPECT_EQ(CheckResult(true, CheckStatus::Fail_Locked).ToString(), "mSuccess:True,mCheckStatus:Fail_Locked");
}

// The table is read from the declaration, so every member must come back by name.
TEST(CheckStatus, EveryMemberHasItsName) {
  EXPECT_EQ(engine::EnumTableFor<CheckStatus>().Count(), 18u);
  // The value 15 is tied to its name here, so inserting or reordering members ahead of it breaks
  // this line.
  EXPECT_EQ(engine::EnumName(static_cast<CheckStatus>(15)), "Fail_CardNotEnough");
  // Parsing ignores letter case: the all-lowercase text still finds Fail_ForceAD.
  EXPECT_EQ(engine::ParseEnum<CheckStatus>("fail_forcead"), CheckStatus::Fail_ForceAD);
}
