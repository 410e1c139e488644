/*
 * Checks the month-first date and time text that Culture writes and the forms it reads. The output
 * is fixed first, then parsing is tested against that output and some other layouts, and the last
 * test lists text that must give no value.
 */
#include <gtest/gtest.h>

#include "engine/core/Culture.h"

using engine::Culture;
using engine::DateTime;

TEST(CultureDateTimeTest, GeneralFormUsesTheTwelveHourClock) {
  // Hour 0 is written as 12 AM and hour 12 as 12 PM.
  EXPECT_EQ(Culture::FormatGeneralDateTime(DateTime{2024, 1, 14}), "1/14/2024 12:00:00 AM");
  EXPECT_EQ(Culture::FormatGeneralDateTime(DateTime{2023, 12, 5, 12, 7, 9}), "12/5/2023 12:07:09 PM");
  // The 999 after the seconds leaves no trace: nothing is rounded up into July.
  EXPECT_EQ(Culture::FormatGeneralDateTime(DateTime{2025, 6, 30, 23, 59, 59, 999}), "6/30/2025 11:59:59 PM");
  EXPECT_EQ(Culture::FormatGeneralDateTime(DateTime{2025, 6, 30, 1, 0, 0}), "6/30/2025 1:00:00 AM");
}

TEST(CultureDateTimeTest, ParsesWhatItFormatsAndOtherCommonForms) {
  for (const DateTime& d : {DateTime{2024, 1, 14}, DateTime{2023, 12, 5, 12, 7, 9}, DateTime{2024, 2, 29, 23, 1, 2}}) {
    EXPECT_EQ(Culture::ParseDateTime(Culture::FormatGeneralDateTime(d)), d);
  }
  struct Case {
    const char* text;
    DateTime expected;
  };
  for (const Case& c : {Case{" 1/14/2024 ", {2024, 1, 14}}, Case{"1/14/2024 12:30 pm", {2024, 1, 14, 12, 30}},
                        Case{"01/02/2024 13:05:06", {2024, 1, 2, 13, 5, 6}}, Case{"2024-01-14", {2024, 1, 14}},
                        Case{"2024-01-14T08:09:10", {2024, 1, 14, 8, 9, 10}}}) {
    EXPECT_EQ(Culture::ParseDateTime(c.text), c.expected) << c.text;
  }
}

TEST(CultureDateTimeTest, RejectsTextAndDatesThatDoNotExist) {
  // 14/1 fails because the month comes first, and 13:00 PM and 0:00 AM because an hour with a
  // marker runs from 1 to 12.
  for (const char* text : {"", "yesterday", "14/1/2024", "2/30/2024", "2/29/2023", "1/14/2024 13:00 PM",
                           "1/14/2024 0:00 AM", "1/14/2024 24:00", "1/14/2024 10:60", "1/14/2024 garbage",
                           "1/14/2024T10:00", "1/14/20245", "0/1/2024"}) {
    EXPECT_FALSE(Culture::ParseDateTime(text).has_value()) << text;
  }
}
