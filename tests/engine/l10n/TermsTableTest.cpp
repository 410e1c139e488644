/*
 * Feeds small tab-separated texts to TermsTable::Parse and checks both the table it returns and
 * the faults it logs. The header row names the languages after a Term cell, and lookups then take
 * a term with a zero-based language index. A fault in a row or column costs only that part, while
 * a bad header leaves the table empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/l10n/TermsTable.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::TermsTable;

class TermsTableParse : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetStderrEnabled(false); }
};

TEST_F(TermsTableParse, ReadsLanguagesAndTextsAsWritten) {
  // The byte order mark, the CRLF line ends and the empty line must not leak into names or texts.
  const TermsTable table = TermsTable::Parse(
      "T", "\xEF\xBB\xBFTerm\tEnglish\t简体中文\r\n\r\nYes\tYes\t是\r\nAdd {0} Level Ball!\tAdd a Level {0} Ball!\t添加{0}级球！\r\n");
  EXPECT_EQ(table.Languages(), (std::vector<std::string>{"English", "简体中文"}));
  EXPECT_EQ(table.Terms(), (std::vector<std::string>{"Yes", "Add {0} Level Ball!"}));
  EXPECT_EQ(table.LanguageIndex("简体中文"), 1u);
  EXPECT_EQ(table.LanguageIndex("Deutsch"), std::nullopt);
  EXPECT_EQ(table.Find("Yes", 1), "是");
  EXPECT_EQ(table.Find("Add {0} Level Ball!", 0), "Add a Level {0} Ball!");
  EXPECT_EQ(table.Find("Missing", 0), std::nullopt);
}

TEST_F(TermsTableParse, RowFaultsAreLoggedAndTheRestIsRead) {
  LogCapture log;
  const TermsTable table =
      TermsTable::Parse("T", "Term\tEnglish\tFrançais\nShort\tOnly\nLong\ta\tb\textra\nShort\tagain\tencore\n\tno term\n");
  EXPECT_EQ(table.Find("Short", 0), "Only");
  // The missing French cell reads as an empty text, not as nullopt, and the repeated row does not
  // fill it with "encore".
  EXPECT_EQ(table.Find("Short", 1), "");
  EXPECT_EQ(table.Find("Long", 1), "b");
  EXPECT_EQ(table.Terms().size(), 2u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "line 3: cells beyond the last language are dropped"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "line 4: the term \"Short\" is given again; the first stays"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "line 5: a line without a term is skipped"));
}

TEST_F(TermsTableParse, UnreadLanguageColumnsKeepTheCellsInPlace) {
  LogCapture log;
  // Skipped columns still take up their cells, so index 1 reads "Ja" from the fifth cell, not "x".
  const TermsTable table = TermsTable::Parse("T", "Term\tEnglish\t\tEnglish\tDeutsch\nYes\tYes\tx\ty\tJa\n");
  EXPECT_EQ(table.Languages(), (std::vector<std::string>{"English", "Deutsch"}));
  EXPECT_EQ(table.Find("Yes", 0), "Yes");
  EXPECT_EQ(table.Find("Yes", 1), "Ja");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "language column 3 has no name"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "language column 4 repeats English"));
}

TEST_F(TermsTableParse, ABadHeaderReadsNothing) {
  for (const char* text : {"Key\tEnglish\nYes\tYes\n", "Term\nYes\n", "", " \r\n\n"}) {
    LogCapture log;
    const TermsTable table = TermsTable::Parse("T", text);
    EXPECT_TRUE(table.Terms().empty()) << text;
    EXPECT_FALSE(table.HasTerm("Yes")) << text;
    // Exactly one message per bad text.
    EXPECT_EQ(log.Count("Terms table T"), 1u) << text;
  }
}
