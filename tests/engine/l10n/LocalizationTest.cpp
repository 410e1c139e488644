/*
 * Checks term lookup, language choice and the fallbacks when a term, a cell, a column or the whole
 * table is absent. Each test starts with a real Terms.txt under a temporary assets root, and
 * Localization reads it from there on first use. The chosen language goes to an in-memory
 * PrefStore, which outlives Localization::Reset, so a reset acts like a restart. LogCapture
 * objects check the warnings and errors that go with absent text.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/l10n/Localization.h"
#include "engine/prefs/PrefStore.h"
#include "engine/resources/Resources.h"

namespace fs = std::filesystem;
using engine::Localization;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// Columns are split by tabs, and the row for Msg_NoEnoughtGold ends in a tab to leave its Deutsch
// cell empty, which the fallback test relies on.
constexpr const char* kTerms =
    "Term\tEnglish\t简体中文\tDeutsch\n"
    "Yes\tYes\t是\tJa\n"
    "Msg_NoEnoughtGold\tNot enough coins!\t金币不足！\t\n"
    "Brace {\t{ stays\t{ 保留\t{ bleibt\n";

}  // namespace

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetStderrEnabled(false);
    // The process id in the name keeps test processes that run at the same time out of each
    // other's files.
    root_ = fs::temp_directory_path() / ("tidewell-l10n-" + std::to_string(::getpid()));
    fs::create_directories(root_ / "Localization");
    WriteTerms(kTerms);
    engine::PrefStore::SetCurrent(engine::PrefStore::InMemory());
    engine::StaticResets::ResetAll();
  }
  void TearDown() override {
    engine::StaticResets::ResetAll();
    fs::remove_all(root_);
  }

  void WriteTerms(const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // SetRoot runs. Setting the root, even to the same path, makes the table be read again.
    std::ofstream(root_ / "Localization" / "Terms.txt", std::ios::binary) << text;
    engine::Resources::SetRoot(root_);
  }

  fs::path root_;
};

TEST_F(LocalizationTest, StartsInTheFirstLanguageAndSwitches) {
  EXPECT_EQ(Localization::EnabledLanguages(), (std::vector<std::string>{"English", "简体中文", "Deutsch"}));
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  EXPECT_EQ(Localization::GetTranslation("Yes"), "Yes");

  std::vector<std::string> changes;
  Localization::LanguageChanged().Add([&changes] { changes.push_back(Localization::CurrentLanguage()); });
  EXPECT_TRUE(Localization::SetCurrentLanguage("简体中文"));
  // Choosing the current language again succeeds but raises no event, hence the single entry in
  // changes.
  EXPECT_TRUE(Localization::SetCurrentLanguage("简体中文"));
  EXPECT_EQ(Localization::CurrentLanguage(), "简体中文");
  EXPECT_EQ(Localization::GetTranslation("Yes"), "是");
  EXPECT_EQ(changes, (std::vector<std::string>{"简体中文"}));
  EXPECT_EQ(engine::PrefStore::Current().GetString(Localization::CURRENT_LANGUAGE_KEY), "简体中文");

  LogCapture log;
  EXPECT_FALSE(Localization::SetCurrentLanguage("Klingon"));
  EXPECT_EQ(Localization::CurrentLanguage(), "简体中文");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "language Klingon is not enabled; it stays 简体中文"));
  EXPECT_EQ(changes.size(), 1u);
}

TEST_F(LocalizationTest, TheChosenLanguageIsRememberedAcrossRestarts) {
  ASSERT_TRUE(Localization::SetCurrentLanguage("Deutsch"));
  // Reset forgets the language held in memory; Deutsch comes back from the stored preference.
  Localization::Reset();
  EXPECT_EQ(Localization::CurrentLanguage(), "Deutsch");
  EXPECT_EQ(Localization::GetTranslation("Yes"), "Ja");

  // A remembered language the table no longer offers falls back to the first.
  engine::PrefStore::Current().SetString(Localization::CURRENT_LANGUAGE_KEY, "Latin");
  Localization::Reset();
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
}

TEST_F(LocalizationTest, TranslationsNeverComeBackEmptyHanded) {
  ASSERT_TRUE(Localization::SetCurrentLanguage("Deutsch"));
  LogCapture log;
  // Missing term: its own name, warned about once.
  EXPECT_EQ(Localization::GetTranslation("Msg_Unknown"), "Msg_Unknown");
  EXPECT_EQ(Localization::GetTranslation("Msg_Unknown"), "Msg_Unknown");
  EXPECT_EQ(log.Count("missing term \"Msg_Unknown\""), 1u);
  EXPECT_EQ(Localization::FindTranslation("Msg_Unknown"), std::nullopt);
  // Empty cell: the first language that has text.
  EXPECT_EQ(Localization::GetTranslation("Msg_NoEnoughtGold"), "Not enough coins!");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no Deutsch text; showing the English text"));
  // Braces are text.
  EXPECT_EQ(Localization::GetTranslation("Brace {"), "{ bleibt");
}

TEST_F(LocalizationTest, EnabledLanguagesSetInCodeReplaceTheTablesAndTranslateThroughIt) {
  // English is no longer offered and cannot be chosen, but its column still supplies text when the
  // chosen language has none.
  Localization::SetEnabledLanguages({"Deutsch", "Français"});
  EXPECT_EQ(Localization::CurrentLanguage(), "Deutsch");
  EXPECT_FALSE(Localization::SetCurrentLanguage("English"));
  EXPECT_EQ(Localization::GetTranslation("Yes"), "Ja");
  ASSERT_TRUE(Localization::SetCurrentLanguage("Français"));
  LogCapture log;
  // Offered, but the table has no such column: the first language with text.
  EXPECT_EQ(Localization::GetTranslation("Yes"), "Yes");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Yes\" has no Français text; showing the English text"));
}

TEST_F(LocalizationTest, WithoutATableEveryTermShowsItsName) {
  fs::remove(root_ / "Localization" / "Terms.txt");
  engine::Resources::SetRoot(root_);
  Localization::Reset();
  // The capture starts after the reset and still sees the error, so the table is looked for on the
  // first query and not in Reset.
  LogCapture log;
  EXPECT_EQ(Localization::GetTranslation("Yes"), "Yes");
  EXPECT_TRUE(Localization::EnabledLanguages().empty());
  EXPECT_EQ(Localization::CurrentLanguage(), "English");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no terms table at Localization/Terms"));
}

TEST_F(LocalizationTest, ANewAssetsRootIsReadAgain) {
  EXPECT_EQ(Localization::GetTranslation("Yes"), "Yes");
  // No Reset is needed here: the SetRoot inside WriteTerms is enough to replace both the terms and
  // the language list.
  WriteTerms("Term\tEnglish\nYes\tYep\n");
  EXPECT_EQ(Localization::GetTranslation("Yes"), "Yep");
  EXPECT_EQ(Localization::EnabledLanguages(), (std::vector<std::string>{"English"}));
}
