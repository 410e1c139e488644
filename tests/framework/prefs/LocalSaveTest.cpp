/*
 * Checks how typed preference values look in the store underneath: doubles and longs are readable
 * as text, bools as native ints, and enum keys under the member's name. Writing through one type
 * and reading through another pins that format.
 */
#include <gtest/gtest.h>

#include "framework/FrameworkTest.h"
#include "framework/check/CheckStatus.h"
#include "framework/prefs/LocalSave.h"

using Pebblekit::CheckStatus;
using Pebblekit::LocalSave;

namespace {

class LocalSaveTest : public FrameworkTest {};

}  // namespace

TEST_F(LocalSaveTest, TextFormsMatchTheKeys) {
  LocalSave::SetDouble("d", 1.5e20);
  LocalSave::SetLong("l", -3);
  EXPECT_EQ(LocalSave::GetString("d", ""), "1.5E+20");
  EXPECT_EQ(LocalSave::GetString("l", ""), "-3");
  EXPECT_EQ(LocalSave::GetDouble("d", 0.0), 1.5e20);
  EXPECT_EQ(LocalSave::GetLong("l", 0), -3);
  EXPECT_EQ(LocalSave::GetDouble("absent", 2.25), 2.25);
  EXPECT_EQ(LocalSave::GetLong("absent", 8), 8);
  // The key exists but its text is no number, so the result is zero; the caller's default serves
  // absent keys.
  LocalSave::SetString("bad", "x1");
  EXPECT_EQ(LocalSave::GetDouble("bad", 2.25), 0.0);
  EXPECT_EQ(LocalSave::GetLong("bad", 8), 0);
}

TEST_F(LocalSaveTest, BoolIsTheNativeIntOneAndEnumKeysUseTheMemberName) {
  EXPECT_TRUE(LocalSave::GetBool("absent", true));
  LocalSave::SetBool("b", true);
  EXPECT_EQ(LocalSave::GetInt("b", 0), 1);
  LocalSave::SetInt("b", 2);
  // A stored 2 reads as false even with a default of true: the value is compared with 1, not
  // tested for being non-zero.
  EXPECT_FALSE(LocalSave::GetBool("b", true));

  LocalSave::SetInt(CheckStatus::Fail_MAX, 12);
  EXPECT_EQ(LocalSave::GetInt("Fail_MAX", 0), 12);
  EXPECT_EQ(LocalSave::GetInt(CheckStatus::Fail_MAX, 0), 12);
  EXPECT_TRUE(LocalSave::HasKey("Fail_MAX"));
  LocalSave::DeleteAll();
  EXPECT_FALSE(LocalSave::HasKey("Fail_MAX"));
}
