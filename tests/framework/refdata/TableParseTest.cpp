/*
 * Pins how D2TableMgr splits tab-separated text into rows, before any record class is involved.
 * Line numbers decide where the field names and the first row are and appear in the messages, so
 * several tests fix what counts as a line. The rest cover the mapping of cells to columns, the raw
 * text used as row key, and the trimming of names and cells. Problems are logged and cost a row or
 * the whole table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/refdata/D2TableMgr.h"
#include "framework/util/WhiteSpace.h"

namespace {

ParsedTable Parse(std::string_view text) { return D2TableMgr::LoadTableByText("T", text, 2, 3); }

std::vector<std::string> Keys(const ParsedTable& table) {
  std::vector<std::string> keys;
  for (const auto& [key, row] : table) keys.push_back(key);
  return keys;
}

// Returns a marker for a missing row or column, so that neither can be confused with an empty
// cell.
std::string CellOf(const ParsedTable& table, const std::string& key, std::string_view column) {
  const TableRow* row = table.Find(key);
  if (row == nullptr) return "<no row>";
  const std::string* cell = row->Find(column);
  return cell == nullptr ? "<no column>" : *cell;
}

}  // namespace

class TableParse : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetStderrEnabled(false); }
  engine::LogCapture log;
};

TEST_F(TableParse, LinesAreNumberedAfterDroppingEmptyPieces) {
  // Two empty pieces before the field line do not count; the blank line 4 does.
  const ParsedTable table = Parse("title\tanything\n\n\nId\tName\n1\tA\n  \t \nrow-without-tab\n2\tB\n");
  EXPECT_EQ(Keys(table), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(CellOf(table, "2", "Name"), "B");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "这是一个空行,表:T , 行:5");
}

TEST_F(TableParse, WindowsLineEndsKeepTheirEmptyLinesNumbered) {
  const ParsedTable table = Parse("title\r\nId\tName\r\n\r\n1\tA\r\nlone\r\n");
  EXPECT_EQ(Keys(table), (std::vector<std::string>{"1"}));
  EXPECT_EQ(CellOf(table, "1", "Name"), "A");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "这是一个空行,表:T , 行:5");
}

TEST_F(TableParse, CellsMapToColumns) {
  const ParsedTable table = Parse(
      "x\n Id \tName\tName\t Price\n"
      "1\tfirst\tsecond\t5\textra\n"
      "2\tonly\n"
      "3\t\t\t\n");
  // The header says " Id ", so column names are trimmed before the lookup.
  EXPECT_EQ(CellOf(table, "1", "Id"), "1");
  // The later of two equal column names wins; cells beyond the columns are dropped.
  EXPECT_EQ(CellOf(table, "1", "Name"), "second");
  EXPECT_EQ(CellOf(table, "1", "Price"), "5");
  EXPECT_EQ(CellOf(table, "1", "extra"), "<no column>");
  // Missing cells are empty, empty cells kept.
  EXPECT_EQ(CellOf(table, "2", "Price"), "");
  EXPECT_EQ(CellOf(table, "3", "Name"), "");
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TableParse, RawFirstCellIsTheKey) {
  const ParsedTable table = Parse("x\nId\tName\n1\tA\n 1\tB\n1\tC\n");
  EXPECT_EQ(Keys(table), (std::vector<std::string>{"1", " 1"}));
  // Among equal raw keys the first row stays and the later one is logged. This is the reverse of
  // typed keys that meet in LoadByTable, where the later record wins.
  EXPECT_EQ(CellOf(table, "1", "Name"), "A");
  EXPECT_EQ(CellOf(table, " 1", "Id"), "1");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
  EXPECT_EQ(log.Lines()[0].text, "An item with the same key has already been added. Key: 1 T : 键:1 , 行:5");
}

TEST_F(TableParse, MissingFieldLineStopsTheTable) {
  const ParsedTable table = Parse("x\n \t \n1\tA\n2\tB\n");
  EXPECT_TRUE(table.Empty());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "ParseTable fieldCnt null(fieldLine: 2), name: T");
}

TEST_F(TableParse, EmptyAndHeaderlessTextsAreLoggedOnce) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "ParseTable empty, name: T"},
      {"\n\n", "ParseTable empty, name: T"},
      {"x\n", "ParseTable fieldCnt null(fieldLine: 2), name: T"},
      {"x\n \t \n", "ParseTable fieldCnt null(fieldLine: 2), name: T"},
  };
  for (const auto& [text, line] : cases) {
    log.Clear();
    EXPECT_TRUE(Parse(text).Empty()) << text;
    ASSERT_EQ(log.Lines().size(), 1u) << text;
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, line);
  }
  log.Clear();
  EXPECT_TRUE(Parse("x\nId\tName\n").Empty());
  EXPECT_TRUE(log.Lines().empty()) << "a table without rows is no fault";
  // An absent resource gives an empty table, just like a text without rows.
  EXPECT_TRUE(D2TableMgr::LoadTable(std::nullopt, 2, 3).Empty());
  const ParsedTable named = D2TableMgr::LoadTable(TextResource{"Named", "x\nId\n7\n"}, 2, 3);
  EXPECT_EQ(Keys(named), (std::vector<std::string>{"7"}));
}

// With a single column a line without a tab is a complete row, so it is not reported as an empty
// one.
TEST_F(TableParse, SingleColumnRowsAreKept) {
  const ParsedTable table = Parse("x\nId\n1\n2\r\n");
  // The key is the raw cell, carriage return and all; the trimmed cell is clean.
  EXPECT_EQ(Keys(table), (std::vector<std::string>{"1", "2\r"}));
  EXPECT_EQ(CellOf(table, "2\r", "Id"), "2");
}

TEST_F(TableParse, TrimsUnicodeWhiteSpace) {
  const ParsedTable table = Parse(
      "x\nId\tName\n"
      "1\t\u3000\u00A0A\u2003\u0085\u2028\u202F\u205F\u1680\n"
      "2\t\u200BB\n"
      "\u3000\u2029\n");
  EXPECT_EQ(CellOf(table, "1", "Name"), "A");
  // A zero-width space is not white space.
  EXPECT_EQ(CellOf(table, "2", "Name"), "\u200BB");
  // The third row consists of an ideographic space and a paragraph separator, so it is blank and
  // skipped.
  EXPECT_EQ(table.Size(), 2u);
  EXPECT_EQ(TrimWhiteSpace("\t\v\f\r\n x \u00A9"), "x \u00A9");
  EXPECT_EQ(TrimWhiteSpace("\u3000"), "");
  // These are the first two bytes of a three-byte character such as U+2028. Cut off like this they
  // match no white space and have to stay, without a read past the end.
  EXPECT_EQ(TrimWhiteSpace("\xE2\x80"), "\xE2\x80");
}
