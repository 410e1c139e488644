/*
 * Fixes the text forms that Culture gives numbers, bools and dates, and what its parsers accept.
 * Most tests run tables of input and expected result through a static call; parsers return an
 * optional, so failure is an empty result and not an exception or a zero. Formatting and parsing
 * are also checked against each other, because text of limited precision does not bring back the
 * exact value. The last tests cover the Format family, which applies the same number forms and
 * specifiers inside placeholders.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Culture.h"

namespace engine {
namespace {

struct DoubleCase {
  double value;
  const char* text;
};

TEST(CultureTest, FormatDoubleGivesTheFifteenDigitGeneralForm) {
  const double inf = std::numeric_limits<double>::infinity();
  // The value is rounded to fifteen significant digits before the form is chosen:
  // 999999999999999.9 rounds to 1E+15 and so takes the exponent form, while 999999999999999 stays
  // plain. On the small side 0.0001 is still plain and 5E-05 is not. The exponent has at least two
  // digits, and negative zero loses its sign.
  const std::vector<DoubleCase> cases = {
      {0.1 + 0.2, "0.3"},
      {12.5, "12.5"},
      {-12.5, "-12.5"},
      {3.0, "3"},
      {100.0, "100"},
      {0.0, "0"},
      {-0.0, "0"},
      {1.0 / 3.0, "0.333333333333333"},
      {123456789.123456789, "123456789.123457"},
      {0.0001, "0.0001"},
      {9.9999999999999999e-05, "0.0001"},
      {5e-05, "5E-05"},
      {1.5e-7, "1.5E-07"},
      {999999999999999.0, "999999999999999"},
      {999999999999999.9, "1E+15"},
      {1e15, "1E+15"},
      {1e20, "1E+20"},
      {1.5e20, "1.5E+20"},
      {-1e20, "-1E+20"},
      {1.5e300, "1.5E+300"},
      {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
      {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
      {std::nan(""), "NaN"},
      {inf, "Infinity"},
      {-inf, "-Infinity"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Culture::FormatDouble(c.value), c.text) << c.text;
    // The variant that works in a caller's buffer must give the same text.
    Culture::NumberText buffer;
    EXPECT_EQ(Culture::FormatDoubleIn(buffer, c.value), c.text) << c.text;
  }
}

TEST(CultureTest, DoubleTextReadsBackRoundedToFifteenDigits) {
  for (const double v : {0.1 + 0.2, 1e20, 12.5, 5e-05, 1e15, 999999999999999.0, -1.5e300, 123456.789}) {
    const auto back = Culture::ParseDouble(Culture::FormatDouble(v));
    ASSERT_TRUE(back.has_value()) << v;
    // Fifteen digits cannot tell all doubles apart, so the value read back may differ slightly
    // from v. What must hold is that it formats to the same text again.
    EXPECT_EQ(Culture::FormatDouble(*back), Culture::FormatDouble(v));
    EXPECT_NEAR(*back, v, std::fabs(v) * 1e-15);
  }
  EXPECT_EQ(*Culture::ParseDouble(Culture::FormatDouble(1e20)), 1e20);
  // The sum is a double just above 0.3, and its text reads back as 0.3 itself.
  EXPECT_EQ(*Culture::ParseDouble(Culture::FormatDouble(0.1 + 0.2)), 0.3);
}

TEST(CultureTest, FormatFloatGivesTheSevenDigitGeneralForm) {
  // Seven significant digits are kept, so 1234567 stays plain while 12345678 is rounded and takes
  // the exponent form, as does 1E+07.
  const std::vector<std::pair<float, const char*>> cases = {
      {0.1f, "0.1"},           {1.1f, "1.1"},
      {0.1f + 0.2f, "0.3"},    {3.14159265f, "3.141593"},
      {1234567.0f, "1234567"}, {12345678.0f, "1.234568E+07"},
      {1e7f, "1E+07"},         {-0.0f, "0"},
      {5e-05f, "5E-05"},       {2.5f, "2.5"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(Culture::FormatFloat(value), text) << text;
}

TEST(CultureTest, ParseDoubleAcceptsTolerantForms) {
  // Blanks around the number, a leading plus and a missing digit on one side of the point are
  // allowed. 1e-400 is too small for a double and still succeeds, as zero; text that is too large
  // fails in the next test.
  const std::vector<std::pair<const char*, double>> cases = {
      {"1E+20", 1e20},      {"  +3.5  ", 3.5}, {".5", 0.5},     {"5.", 5.0},
      {"-0.0001", -0.0001}, {"5E-05", 5e-05},  {"1e5", 1e5},    {"\t12\n", 12.0},
      {"0.3", 0.3},         {"-1E+20", -1e20}, {"1e-400", 0.0}, {"5E-324", std::numeric_limits<double>::denorm_min()},
  };
  for (const auto& [text, value] : cases) {
    const auto parsed = Culture::ParseDouble(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_EQ(*parsed, value) << text;
  }
  EXPECT_EQ(*Culture::ParseDouble("Infinity"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(*Culture::ParseDouble("-infinity"), -std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(*Culture::ParseDouble("NaN")));
  // Parsing keeps the sign of zero, although formatting drops it.
  EXPECT_TRUE(std::signbit(*Culture::ParseDouble("-0")));
}

TEST(CultureTest, ParseDoubleRejectsOtherTextAndOverflow) {
  // The C function strtod would take inf, nan(1) and 0x10, so these entries show that a stricter
  // grammar applies. The last three are well formed but too large for a double.
  for (const char* text :
       {"",    "  ",     "abc",   "1.2.3", "1e",  "e5", "+",    "-",     "--5",    "+-5",
        "inf", "nan(1)", "1,000", "0x10",  "1 2", ".",  "1.5k", "1e400", "-1e400", "1e99999999999"}) {
    EXPECT_FALSE(Culture::ParseDouble(text).has_value()) << text;
  }
}

TEST(CultureTest, ParseDoubleClampedGivesTheLargestDoubleForTextPastIt) {
  const double max = std::numeric_limits<double>::max();
  // The largest double is written as 1.79769313486232E+308, which fifteen-digit rounding has
  // pushed slightly above the value itself. Clamping brings that text back to the maximum.
  EXPECT_EQ(*Culture::ParseDoubleClamped(Culture::FormatDouble(max)), max);
  EXPECT_EQ(*Culture::ParseDoubleClamped(" -1e400 "), -max);
  EXPECT_EQ(*Culture::ParseDoubleClamped("1e-400"), 0.0);
  EXPECT_EQ(*Culture::ParseDoubleClamped("1.5E+20"), 1.5e20);
  // Infinity spelled out is kept; the clamp is for numbers past the range.
  EXPECT_EQ(*Culture::ParseDoubleClamped("Infinity"), std::numeric_limits<double>::infinity());
  for (const char* text : {"", "abc", "1e", "1,000"}) {
    EXPECT_FALSE(Culture::ParseDoubleClamped(text).has_value()) << text;
  }
}

TEST(CultureTest, ParseDoubleGroupedAllowsGroupSeparatorsInTheIntegerPart) {
  EXPECT_EQ(*Culture::ParseDoubleGrouped("1,000"), 1000.0);
  EXPECT_EQ(*Culture::ParseDoubleGrouped(" -1,234,567.5 "), -1234567.5);
  EXPECT_EQ(*Culture::ParseDoubleGrouped("12"), 12.0);
  // A separator may not come first, nor follow the decimal point or the exponent.
  for (const char* text : {",5", "1.5,0", "1e1,0", "abc"}) {
    EXPECT_FALSE(Culture::ParseDoubleGrouped(text).has_value()) << text;
  }
}

TEST(CultureTest, ParseFloatRoundsOnceAndFailsBeyondRange) {
  EXPECT_EQ(*Culture::ParseFloat("0.1"), 0.1f);
  EXPECT_EQ(*Culture::ParseFloat(" +3.4e38 "), 3.4e38f);
  // Seven digits were written, so the value read back is 3.141593f and not the float that was
  // formatted.
  EXPECT_EQ(*Culture::ParseFloat(Culture::FormatFloat(3.14159265f)), 3.141593f);
  // 1e39 fits a double but not a float, and must fail instead of becoming infinity.
  EXPECT_FALSE(Culture::ParseFloat("1e39").has_value());
  EXPECT_FALSE(Culture::ParseFloat("x").has_value());
}

TEST(CultureTest, ParseIntegersAllowBlanksAndSignAndFailOnOverflow) {
  EXPECT_EQ(*Culture::ParseInt("  +42 "), 42);
  EXPECT_EQ(*Culture::ParseInt("-7"), -7);
  EXPECT_EQ(*Culture::ParseInt("007"), 7);
  EXPECT_EQ(*Culture::ParseInt("-2147483648"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(*Culture::ParseInt("2147483647"), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(*Culture::ParseLong("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(*Culture::ParseLong(" 9223372036854775807 "), std::numeric_limits<std::int64_t>::max());
  // The first two lie one step past either end of the range. A decimal point, an exponent, a hex
  // prefix or a gap after the sign makes the text invalid even where the value would be whole.
  for (const char* text : {"2147483648", "-2147483649", "", " ", "abc", "4.0", "1e3", "- 5", "+-5", "0x1", "1 2"}) {
    EXPECT_FALSE(Culture::ParseInt(text).has_value()) << text;
  }
  for (const char* text : {"9223372036854775808", "-9223372036854775809", "99999999999999999999999", "5L"}) {
    EXPECT_FALSE(Culture::ParseLong(text).has_value()) << text;
  }
}

TEST(CultureTest, BoolTexts) {
  EXPECT_EQ(Culture::FormatBool(true), "True");
  EXPECT_EQ(Culture::FormatBool(false), "False");
  EXPECT_EQ(*Culture::ParseBool(" true "), true);
  EXPECT_EQ(*Culture::ParseBool("FALSE"), false);
  EXPECT_FALSE(Culture::ParseBool("1").has_value());
  EXPECT_FALSE(Culture::ParseBool("yes").has_value());
}

TEST(CultureTest, IntegerPaddedAndDateForms) {
  // The minimum is written as a subtraction because 9223372036854775808 does not fit a signed
  // 64-bit literal.
  EXPECT_EQ(Culture::FormatInt(-9223372036854775807 - 1), "-9223372036854775808");
  EXPECT_EQ(Culture::FormatPadded(7, 4), "0007");
  // The width counts digits without the sign, so -7 padded to 4 takes five characters.
  EXPECT_EQ(Culture::FormatPadded(-7, 4), "-0007");
  EXPECT_EQ(Culture::FormatPadded(12345, 4), "12345");
  EXPECT_EQ(Culture::FormatPadded(0, 0), "0");
  // This value has no positive counterpart in 64 bits, so its digits cannot be had by negating it
  // as a signed number.
  EXPECT_EQ(Culture::FormatPadded(-9223372036854775807 - 1, 2), "-9223372036854775808");
  EXPECT_EQ(Culture::FormatDateUnderscore(DateTime{2024, 3, 5}), "2024_03_05");
  EXPECT_EQ(Culture::FormatDateUnderscore(DateTime{987, 12, 31}), "0987_12_31");
}

// The value is a FormatArg, which lets one table mix ints, doubles, floats, text and bools.
struct SpecCase {
  FormatArg value;
  const char* spec;
  const char* text;
};

TEST(CultureTest, FormatValueAppliesSpecifiers) {
  // In the custom patterns 0 forces a digit and # shows one where there is something to show: 3.14
  // as 00.0 is 03.1, and zero as # is empty. A percent sign multiplies by 100 before rounding, so
  // 0.135 as 0% is 14%.
  const std::vector<SpecCase> cases = {
      {7, "D4", "0007"},
      {-7, "d4", "-0007"},
      {123456, "D4", "123456"},
      {1.5, "D4", "1.5"},
      {1.005, "F2", "1.01"},
      {0.125, "F2", "0.13"},
      {2.5, "F0", "3"},
      {-2.5, "F0", "-3"},
      {-0.001, "F2", "0.00"},
      {1.0f, "F3", "1.000"},
      {1e20, "F1", "100000000000000000000.0"},
      {9.995, "F2", "10.00"},
      {5, "F2", "5.00"},
      {1234567.5, "N0", "1,234,568"},
      {1536.0 / 1024.0, "N2", "1.50"},
      {-1234567.891, "N2", "-1,234,567.89"},
      {999.999, "N2", "1,000.00"},
      {0.125, "P", "12.50%"},
      {0.1234, "P1", "12.3%"},
      {0.135, "0%", "14%"},
      {0.5f, "0%", "50%"},
      {0.25, "+0%", "+25%"},
      {0.0, "0%", "0%"},
      {0.0, "+0%", "+0%"},
      {0, "P", "0.00%"},
      {3.14159, "0.00", "3.14"},
      {2, "0.00", "2.00"},
      {1234567, "#,##0", "1,234,567"},
      {12, "#,##0", "12"},
      {1.5, "0.##", "1.5"},
      {3.14, "00.0", "03.1"},
      {0, "#", ""},
      {-3.14159, "0.0 m", "-3.1 m"},
      {1234.5, "G3", "1.23E+03"},
      {0.1, "G", "0.1"},
      {0.1, "X", "0.1"},
      {12, "0.0.0", "12"},
      {"abc", "F2", "abc"},
      {true, "D2", "True"},
      {std::nan(""), "F2", "NaN"},
  };
  // A specifier that does not suit the value leaves its default text: D4 on 1.5 gives 1.5, and F2
  // on abc gives abc.
  for (const auto& c : cases) EXPECT_EQ(Culture::FormatValue(c.value, c.spec), c.text) << c.spec << " " << c.text;
}

TEST(CultureTest, FormatFillsPlaceholdersWithDefaultTexts) {
  EXPECT_EQ(Culture::Format("{0}__{1}", "2024_03_05", -1), "2024_03_05__-1");
  EXPECT_EQ(Culture::Format("{1}{0}{1}", std::string("a"), true), "TrueaTrue");
  EXPECT_EQ(Culture::Format("{0} {1} {2}", 0.1 + 0.2, 1.1f, 1e20), "0.3 1.1 1E+20");
  EXPECT_EQ(Culture::Format("{0}", std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
  EXPECT_EQ(Culture::Format("AdTotalCount:{0:D4}", 12), "AdTotalCount:0012");
  EXPECT_EQ(Culture::Format("Scale: {0:F3}x{1:F3}", 0.5f, 1.0f), "Scale: 0.500x1.000");
  // The number after the comma is a minimum width. A positive one pads on the left, a negative one
  // on the right, and longer text is kept whole.
  EXPECT_EQ(Culture::Format("[{0,5}][{0,-5}][{0,1}]", "ab"), "[   ab][ab   ][ab]");
  EXPECT_EQ(Culture::Format("{ 0 }", 1), "1");
  EXPECT_EQ(Culture::Format("no args"), "no args");
}

TEST(CultureTest, FormatIntoReplacesAReusedBufferWithoutGrowingIt) {
  std::string line;
  Culture::FormatInto(line, "robotInfo {0} of {1}", 123456, "a long enough park name");
  EXPECT_EQ(line, "robotInfo 123456 of a long enough park name");
  // The second text is shorter and fits the storage already there, so the same capacity and data
  // pointer show that the buffer was reused.
  const std::size_t capacity = line.capacity();
  const char* const buffer = line.data();
  Culture::FormatInto(line, "robotInfo {0}", 7);
  EXPECT_EQ(line, "robotInfo 7");
  EXPECT_EQ(line.capacity(), capacity);
  EXPECT_EQ(line.data(), buffer);
}

TEST(CultureTest, FormatCopiesStrayBracesAndBadPlaceholders) {
  // Doubled braces stand for one, and an invalid placeholder is copied as it is. Pairs are taken
  // from the left: {{{0}}} is an escaped brace, the placeholder, and another escaped brace, giving
  // {7}.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"{{0}}", "{0}"},
      {"{", "{"},
      {"}", "}"},
      {"a{b", "a{b"},
      {"{x}", "{x}"},
      {"{0", "{0"},
      {"{5}", "{5}"},
      {"{-1}", "{-1}"},
      {"{}", "{}"},
      {"{0,x}", "{0,x}"},
      {"}{0}{", "}7{"},
      {"{0:}", "7"},
      {"{{{0}}}", "{7}"},
      {"{0}}", "7}"},
      {"{{", "{"},
      {"{99999999999999999999}", "{99999999999999999999}"},
      {"{0,9999999999}", "{0,9999999999}"},
      {"{0,2000000}", "{0,2000000}"},
      {"{0,-2000000}", "{0,-2000000}"},
      {"{0,-2147483648}", "{0,-2147483648}"},
  };
  // An index or width that is too large must neither overflow nor pad the output by millions of
  // blanks, so those patterns come back unchanged. -2147483648 is the awkward one, as it has no
  // positive int counterpart.
  for (const auto& [pattern, text] : cases) EXPECT_EQ(Culture::Format(pattern, 7), text) << pattern;
}

}  // namespace
}  // namespace engine
