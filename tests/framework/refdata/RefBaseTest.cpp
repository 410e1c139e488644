/*
 * Pins how the text of a cell becomes a typed value and what is logged when it cannot. The fixture
 * parses a one-row table, loads the row into a record and hands the record back, so a test calls
 * the typed getters on it. The later tests call the static ParseValue and GetList directly, where
 * a failure is an empty optional and not a default value. Captured log lines are part of the
 * expected result throughout, including their absence.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/refdata/D2TableMgr.h"
#include "framework/refdata/SampleRecords.h"

using Tidewell::SampleKind;

namespace {

// Reads one row of a table with the given field line through a record.
class RowReader : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetStderrEnabled(false); }
  void TearDown() override { RefBase::ClearData(); }

  Tidewell::RefSample& Read(std::string_view fields, std::string_view cells) {
    table_ = D2TableMgr::LoadTableByText("T", "x\n" + std::string(fields) + "\n" + std::string(cells) + "\n", 2, 3);
    EXPECT_EQ(table_.Size(), 1u);
    // The qualified call bypasses RefSample's own override, which would read Index, Name and Price
    // and log errors for the columns a test left out. The 7 is an arbitrary row number that comes
    // back in the messages.
    record_.RefBase::LoadByLine(table_.At(0).second, 7);
    return record_;
  }

  engine::LogCapture log;

 private:
  ParsedTable table_;
  Tidewell::RefSample record_;
};

}  // namespace

// Fractions are cut towards zero (2.7 gives 2, -2.7 gives -2), a k multiplies by 1000, and 3e10 is
// clamped to the largest int. Text without a number gives 0 and logs nothing.
TEST_F(RowReader, IntCells) {
  struct Case {
    const char* cell;
    int expected;
  } cases[] = {{"12", 12},   {"-3", -3},     {"2.7", 2},  {"-2.7", -2}, {"1.5k", 1500},
               {"", 0},      {"abc", 0},     {"3e10", std::numeric_limits<int>::max()}, {"1,200", 1200}};
  for (const Case& c : cases) EXPECT_EQ(Read("Index\tV", std::string("1\t") + c.cell).GetInt("V"), c.expected) << c.cell;
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(RowReader, FloatDoubleAndStringCells) {
  const auto& r = Read("Index\tF\tD\tS\tE", "1\t0.1\t2aa\t hello world \t");
  EXPECT_EQ(r.GetFloat("F"), 0.1f);
  EXPECT_EQ(r.GetDouble("F"), 0.1);
  // The suffix aa multiplies by 10^15, so 2aa is 2e15.
  EXPECT_EQ(r.GetFloat("D"), 2e15f);
  EXPECT_EQ(r.GetDouble("D"), 2e15);
  EXPECT_EQ(r.GetString("S"), "hello world");
  EXPECT_EQ(r.GetFloat("E"), 0.0f);
  EXPECT_EQ(r.GetDouble("E"), 0.0);
  EXPECT_EQ(r.GetString("E"), "");
  // Reloads the record behind r, so the checks on the first row have to come before this.
  EXPECT_EQ(Read("Index\tF", "1\t1.5K").GetFloat("F"), 1500.0f);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(RowReader, BoolCells) {
  struct Case {
    const char* cell;
    bool expected;
    // An empty cell is a silent false, while 1 and yes are false with a logged error.
    bool error;
  } cases[] = {{"TRUE", true, false}, {"false", false, false}, {"True", true, false},
               {"", false, false},    {"1", false, true},      {"yes", false, true}};
  for (const Case& c : cases) {
    log.Clear();
    EXPECT_EQ(Read("Index\tB", std::string("1\t") + c.cell).GetBool("B"), c.expected) << c.cell;
    EXPECT_EQ(log.Lines().size(), c.error ? 1u : 0u) << c.cell;
  }
  log.Clear();
  Read("Index\tB", "1\t1").GetBool("B");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "表\"Tidewell.RefSample\"：第7行第B列数据填写错误: 1");
}

TEST_F(RowReader, MissingColumnsLogTheDataEntryError) {
  const auto& r = Read("Index", "1");
  EXPECT_EQ(r.GetInt("Gone"), 0);
  EXPECT_EQ(r.GetFloat("Gone"), 0.0f);
  EXPECT_EQ(r.GetDouble("Gone"), 0.0);
  EXPECT_FALSE(r.GetBool("Gone"));
  EXPECT_EQ(r.GetString("Gone"), "");
  EXPECT_EQ(r.GetEnum<SampleKind>("Gone"), SampleKind::None);
  EXPECT_TRUE(r.GetList<int>("Gone").empty());
  // One line for each of the seven getters above: a missing column is an error here, unlike an
  // empty cell.
  ASSERT_EQ(log.Lines().size(), 7u);
  for (const auto& line : log.Lines()) {
    EXPECT_EQ(line.level, engine::LogLevel::Error);
    EXPECT_EQ(line.text, "表\"Tidewell.RefSample\"：第7行第Gone列数据填写错误: ");
  }
}

TEST_F(RowReader, EnumCells) {
  struct Case {
    const char* cell;
    // Names match in any case, and a number picks the member with that value: None is 0, so 3 is
    // Car.
    SampleKind expected;
  } cases[] = {{"Slide", SampleKind::Slide}, {"pOOL", SampleKind::Pool}, {"3", SampleKind::Car}, {"", SampleKind::None}};
  for (const Case& c : cases) EXPECT_EQ(Read("Index\tK", std::string("1\t") + c.cell).GetEnum<SampleKind>("K"), c.expected);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(Read("Index\tK", "1\tRocket").GetEnum<SampleKind>("K"), SampleKind::None);
  ASSERT_EQ(log.Lines().size(), 1u);
  // An unknown name gets its own message, without the data-entry error that a missing column logs.
  EXPECT_EQ(log.Lines()[0].text, "字段名K:填写错误 SampleKind枚举不存在Rocket这个值, 将返回一个默认值");
}

TEST_F(RowReader, ListCells) {
  const auto list = Read("Index\tL", "1\t1;x; 3;").GetList<int>("L");
  // A bad item keeps its place as an empty optional, so the positions of the others hold. The
  // closing semicolon adds a last, empty item, which reads as 0.
  EXPECT_EQ(list, (std::vector<std::optional<int>>{1, std::nullopt, 3, 0}));
  EXPECT_TRUE(log.Contains("ParseValue type:int, value:x, failed: "));
  EXPECT_TRUE(log.Contains("表\"Tidewell.RefSample\"：第7行第L列数据填写错误: x"));
}

TEST(RefBaseParseValue, SimpleTypes) {
  engine::Log::SetStderrEnabled(false);
  engine::LogCapture log;
  // Empty text is a success with the type's zero value, not a failure.
  EXPECT_EQ(RefBase::ParseValue<int>(""), 0);
  EXPECT_EQ(RefBase::ParseValue<std::string>(""), "");
  EXPECT_EQ(RefBase::ParseValue<SampleKind>(""), SampleKind::None);
  EXPECT_EQ(RefBase::ParseValue<int>(" 12 "), 12);
  EXPECT_EQ(RefBase::ParseValue<std::int64_t>("9000000000"), 9000000000LL);
  EXPECT_EQ(RefBase::ParseValue<float>("0"), 0.0f);
  EXPECT_EQ(RefBase::ParseValue<float>("2.5"), 2.5f);
  EXPECT_EQ(RefBase::ParseValue<bool>(" true"), true);
  EXPECT_EQ(RefBase::ParseValue<std::string>("  a b "), "a b");
  EXPECT_EQ(RefBase::ParseValue<SampleKind>("car"), SampleKind::Car);
  EXPECT_TRUE(log.Lines().empty());

  EXPECT_EQ(RefBase::ParseValue<int>(" x "), std::nullopt);
  EXPECT_EQ(RefBase::ParseValue<SampleKind>("Rocket"), std::nullopt);
  // A double yields no value even for valid text and logs nothing, which is why two lines are
  // expected and not three.
  EXPECT_EQ(RefBase::ParseValue<double>("1"), std::nullopt);
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[0].text, "ParseValue type:int, value:x, failed: The input string 'x' was not in a correct format.");
  EXPECT_EQ(log.Lines()[1].text,
            "ParseValue type:Tidewell.SampleKind, value:Rocket, failed: Requested value 'Rocket' was not found.");
}

TEST(RefBaseParseValue, TextLists) {
  engine::Log::SetStderrEnabled(false);
  engine::LogCapture log;
  EXPECT_EQ(RefBase::GetList<int>("1,2,x", ','), (std::vector<std::optional<int>>{1, 2, std::nullopt}));
  EXPECT_TRUE(log.Contains("字符串转换失败,原字符串为1,2,x"));
  // Empty text makes an empty list and not a list with one zero, and it is logged.
  EXPECT_TRUE(RefBase::GetList<int>("", ',').empty());
  EXPECT_TRUE(log.Contains("原字符串：为空"));
}
