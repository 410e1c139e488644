/*
 * Checks how Util turns numbers into short texts and back: unit suffixes, percentages, byte sizes,
 * significant digits and parsing. Nearly all tests are tables of input and expected result, run in
 * a loop that prints the failing input. The unit symbols link both directions: ShortStr picks one
 * by the power of 1000, and Str2Double looks it up again. Many inputs sit on rounding ties or at
 * the limits of a type, where a small change in the arithmetic shows first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "framework/util/Util.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Whether ShortStr takes a T with just the isFloor flag.
template <typename T>
concept ShortStrWithOneFlag = requires(T num) { Util::ShortStr(num, true); };

// One call of the double form of ShortStr; showDecimal matters below 1000, and isFloor swaps
// rounding to nearest for rounding down.
struct ShortCase {
  double num;
  bool showDecimal;
  bool isFloor;
  const char* expected;
};

}  // namespace

TEST(UtilShortStr, DoubleForms) {
  const ShortCase cases[] = {
      // Units and three significant digits.
      {1000, false, false, "1K"},
      {1500, false, false, "1.5K"},
      {1234, false, false, "1.23K"},
      {12345, false, false, "12.3K"},
      {123456, false, false, "123K"},
      {1234567, false, false, "1.23M"},
      {1e12, false, false, "1T"},
      {1e15, false, false, "1aa"},
      {1e306, false, false, "1dt"},
      {std::numeric_limits<double>::max(), false, false, "180dt"},
      // Scaled first, then rounded half to even: 1225 / 1000 x 100 is just above 122.5.
      {1225, false, false, "1.23K"},
      {2675, false, false, "2.68K"},
      {3335, false, false, "3.34K"},
      // Below 1000: the value itself, negatives included.
      {2.5, false, false, "2"},
      {12.7, false, false, "13"},
      {-12345.6, false, false, "-12346"},
      {0, false, false, "0"},
      {-1500, false, false, "-1500"},
      {-1e20, false, false, "-1E+20"},
      {0.5, false, false, "0"},
      {1.5, false, false, "2"},
      {-0.4, false, false, "0"},
      // Rounding may reach 1000 without taking the next unit.
      {999999.9, false, false, "1000K"},
      {999.6, false, false, "1000"},
      {999.999, true, false, "1000"},
      // Two decimals.
      {12.345, true, false, "12.34"},
      {7, true, false, "7"},
      {0.5, true, false, "0.5"},
      {0.015, true, false, "0.02"},
      {1500, true, false, "1.5K"},
      // Floored.
      {1999, false, true, "1.99K"},
      {12.99, false, true, "12"},
      {1.5, false, true, "1"},
      {-2.5, false, true, "-3"},
      // Flooring keeps digits the amount has despite the scaling's representation error.
      {2300, false, true, "2.3K"},
      {4.35, true, true, "4.35"},
      {0.29, true, true, "0.29"},
      {2999999, false, true, "2.99M"},
      // No finite size: no unit.
      {kInf, false, false, "inf"},
      {-kInf, true, true, "inf"},
      {std::nan(""), false, false, "NaN"},
      {std::nan(""), true, true, "NaN"},
      // Two decimals of a huge negative overflow the scaling; the value is whole already.
      {-1e307, true, false, "-1E+307"},
  };
  for (const ShortCase& c : cases) {
    EXPECT_EQ(Util::ShortStr(c.num, c.showDecimal, c.isFloor), c.expected)
        << c.num << " decimals " << c.showDecimal << " floor " << c.isFloor;
  }
}

TEST(UtilShortStr, FloatWidensAndIntHasNoDecimals) {
  // A float's widened value differs from the double of the same literal.
  EXPECT_EQ(Util::ShortStr(0.015f, true, false), "0.01");
  // The nearest float to 1e15 is slightly below it, so the amount stays in the T unit and
  // 999.99... rounds up to 1000.
  EXPECT_EQ(Util::ShortStr(1e15f, false, false), "1000T");
  EXPECT_EQ(Util::ShortStr(1234.0f, false, false), "1.23K");
  EXPECT_EQ(Util::ShortStr(1500, false), "1.5K");
  EXPECT_EQ(Util::ShortStr(1999, true), "1.99K");
  EXPECT_EQ(Util::ShortStr(-7, false), "-7");
  // 2147483647 / 1e9 is 2.147..., which gives 2.15 at three significant digits.
  EXPECT_EQ(Util::ShortStr(std::numeric_limits<int>::max(), false), "2.15B");
  static_assert(ShortStrWithOneFlag<int>);
  static_assert(!ShortStrWithOneFlag<double> && !ShortStrWithOneFlag<float>,
                "a fractional number must not narrow to the int form");
}

TEST(UtilShortStr, EveryFiniteDoubleFindsAUnit) {
  // 1.5 x 10^3 is the first amount with a unit, and 1.5 x 10^307 is the last of this form that a
  // double can hold.
  for (int e = 3; e <= 307; ++e) {
    const std::string text = Util::ShortStr(1.5 * std::pow(10.0, e), false, false);
    // Skipping digits and the point leaves the unit. Each unit spans three powers of ten, so e = 7
    // prints 15M and 7 / 3 = 2 is the index of M.
    EXPECT_EQ(text.substr(text.find_first_not_of("0123456789.")), Util::symbols()[e / 3]) << e;
  }
}

TEST(UtilTables, UnitTables) {
  const auto symbols = Util::symbols();
  // An assert, since the lookups below would run past a shorter table.
  ASSERT_EQ(symbols.size(), 161u);
  EXPECT_EQ(symbols[0], "");
  EXPECT_EQ(symbols[1], "K");
  EXPECT_EQ(symbols[4], "T");
  EXPECT_EQ(symbols[5], "aa");
  EXPECT_EQ(symbols[30], "az");
  EXPECT_EQ(symbols[31], "ba");
  // Two-letter symbols come in rows of 26 from index 5. The fifth row starts at 5 + 4 x 26 = 109
  // with f: no row begins with e.
  EXPECT_EQ(symbols[109], "fa");
  EXPECT_EQ(symbols[102], "dt");
  EXPECT_EQ(symbols[160], "gz");
  const auto low = Util::lowSymbols();
  ASSERT_EQ(low.size(), 161u);
  EXPECT_EQ(low[1], "k");
  EXPECT_EQ(low[4], "t");
  EXPECT_EQ(low[5], "aa");
  EXPECT_EQ(low[160], "gz");
  const auto suffixes = Util::suffixes();
  ASSERT_EQ(suffixes.size(), 6u);
  // The space belongs to the suffix, so the formatter can append it directly to the number.
  EXPECT_EQ(suffixes[0], " B");
  EXPECT_EQ(suffixes[5], " PB");
}

TEST(UtilPercentStr, HalfToEvenPerWidth) {
  struct Case {
    double num;
    const char* expected;
  } cases[] = {{0.125, "12%"}, {0.135, "14%"}, {1.5, "150%"}, {0, "0%"}, {0.165, "16%"}, {-0.255, "-26%"}};
  // 0.125 gives 12.5 and goes down to the even 12, while 0.135 gives 13.5 and goes up to the even
  // 14.
  for (const Case& c : cases) EXPECT_EQ(Util::PercentStr(c.num), c.expected) << c.num;
  EXPECT_EQ(Util::PercentStr(0.125f), "12%");
  // Widened to double, 0.165f is slightly above 0.165, so it is no tie and rounds up, unlike the
  // double in the table.
  EXPECT_EQ(Util::PercentStr(0.165f), "17%");
}

TEST(UtilStr2Double, PlainAndUnitTexts) {
  struct Case {
    const char* text;
    double expected;
  } cases[] = {
      {"1.5K", 1500},   {"1.5k", 1500}, {"2aa", 2e15}, {"3bb", 3e96}, {"12", 12},     {"abc", 0},
      {"", 0},          {"1.5kk", 0},   {"1,000", 1000}, {" 12 ", 12}, {"-2.5M", -2.5e6}, {"1E3", 1000},
      {"1.5 k", 1500},  {"2T", 2e12},   {"7b", 7e9},   {"k", 0},      {"0gz", 0},     {"1.5K ", 0},
  };
  // Text that can't be read gives 0 instead of an error: an unknown unit as in "1.5kk", a unit
  // with no number, or a space after the unit. Spaces around a plain number or before the unit are
  // accepted.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Util::Str2Double(c.text), c.expected) << c.text;
  // Index 160 stands for 1000^160 = 1e480, past the range of a double. The table's "0gz" still
  // gives 0, although zero times infinity would be NaN.
  EXPECT_EQ(Util::Str2Double("2gz"), kInf);
}

TEST(UtilStr2Double, IntAndFloatConversions) {
  struct Case {
    const char* text;
    int expected;
  } cases[] = {{"3.9", 3},     {"-3.9", -3},    {"2.5k", 2500}, {"1e20", std::numeric_limits<int>::max()},
               {"-1e20", std::numeric_limits<int>::min()},          {"NaN", 0},     {"2gz", std::numeric_limits<int>::max()}};
  // Fractions are cut toward zero, values outside the int range stop at its nearest end, infinity
  // included, and NaN becomes 0.
  for (const Case& c : cases) EXPECT_EQ(Util::Str2Int(c.text), c.expected) << c.text;
  EXPECT_EQ(Util::Str2Float("1.5k"), 1500.0f);
  EXPECT_EQ(Util::Str2Float("0.1"), 0.1f);
  // Finite as a double but too large for a float, so the narrowing gives infinity with the sign
  // kept.
  EXPECT_EQ(Util::Str2Float("1e300"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(Util::Str2Float("-1e300"), -std::numeric_limits<float>::infinity());
}

TEST(UtilTryDoubleParse, StrictParseLogsFailure) {
  engine::LogCapture log;
  double value = 5;
  EXPECT_TRUE(Util::TryDoubleParse(" 1,250.5 ", value));
  EXPECT_EQ(value, 1250.5);
  // Units are refused here, though Str2Double reads the same text as 1500.
  EXPECT_FALSE(Util::TryDoubleParse("1.5k", value));
  // A failed parse overwrites the 1250.5 from the call before; callers can't rely on their old
  // value.
  EXPECT_EQ(value, 0);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
  // rfind from position 0 can match just at the start, so this tests the prefix and leaves the
  // rest of the message open.
  EXPECT_EQ(log.Lines()[0].text.rfind("1.5k Error:", 0), 0u);
}

TEST(UtilRetain, SignificantDigits) {
  struct Case {
    double d;
    int n;
    double expected;
  } cases[] = {{5.678, 3, 5.68},   {0.012345, 3, 0.0123}, {12345, 3, 12300}, {0, 3, 0},
               {-12345, 3, -12300}, {0.5678, 2, 0.57},     {1e15, 12, 1e15},  {123456789012, 4, 123400000000},
               {5, -400, 0}};
  // The second number counts significant digits, not decimals: 12345 at 3 rounds to hundreds,
  // 12300, and 0.012345 at 3 keeps 0.0123. A count far below zero leaves nothing of the number.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Util::Retain(c.d, c.n), c.expected) << c.d << " " << c.n;
}

TEST(UtilBytesToReadableValue, PowersOf1024) {
  struct Case {
    std::int64_t number;
    const char* expected;
  } cases[] = {{0, "0.00 B"},
               {1023, "1,023.00 B"},
               {1536, "1.50 KB"},
               {1048576, "1.00 MB"},
               {1024LL * 1024 * 1024 * 1024 * 1024 * 1023, "1,023.00 PB"},
               {1LL << 60, "1152921504606846976"}};
  // The last case is 1024^6, one step past PB, the last suffix; it is printed as a plain integer
  // without suffix or separators.
  for (const Case& c : cases) EXPECT_EQ(Util::BytesToReadableValue(c.number), c.expected) << c.number;
}
