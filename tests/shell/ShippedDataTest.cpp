// The data check: the shipped terms table, icon table and sprites are complete and consistent.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EnumTable.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/l10n/Localization.h"
#include "engine/prefs/PrefStore.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"
#include "engine/scene/Template.h"
#include "framework/pool/ResUsed.h"
#include "framework/refdata/D2TableMgr.h"
#include "framework/refdata/BaseRefDataMgr.h"
#include "framework/singleton/SingletonRegistry.h"
#include "shell/RefIcon.h"
#include "shell/ScriptLocalization.h"
#include "shell/StartupScene.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

// Warning and error lines, one per line, for the failure message.
std::string Faults(const LogCapture& log) {
  // Info lines are left out, so an empty result means that nothing at warning level or above was
  // logged.
  std::string faults;
  for (const engine::LogLine& line : log.Lines()) {
    if (line.level != LogLevel::Info) faults += line.text + "\n";
  }
  return faults;
}

// A template's JSON holds only the members of scene objects; data assets hold their class's fields.
bool IsTemplate(const nlohmann::json& json) {
  static const std::vector<std::string> kMembers = {"name", "active", "layer", "position",
                                                    "rotation", "scale", "components", "children"};
  // A single member outside the list is enough to rule the file out. An object without members
  // passes, as nothing in it speaks against it.
  for (const auto& [member, value] : json.items()) {
    if (std::find(kMembers.begin(), kMembers.end(), member) == kMembers.end()) return false;
  }
  return true;
}

// The terms of the localised labels in a template object and below it.
void CollectTerms(const nlohmann::json& object, std::vector<std::string>& terms) {
  // Both members are optional in a template object, so each is looked up before use and a leaf
  // object simply ends the recursion.
  if (const auto components = object.find("components"); components != object.end()) {
    for (const auto& component : *components) {
      if (component.value("type", "") == "engine.LocalizedText") {
        // A label without the field still adds its default to the list, so the caller's term check
        // covers it too.
        terms.push_back(component.value("fields", nlohmann::json::object()).value("mTerm", ""));
      }
    }
  }
  if (const auto children = object.find("children"); children != object.end()) {
    for (const auto& child : *children) CollectTerms(child, terms);
  }
}

}  // namespace

class ShippedData : public ::testing::Test {
 protected:
  // The reset comes first, since the assets root and the store set after it would otherwise be at
  // risk of being cleared again.
  void SetUp() override {
    engine::Log::SetStderrEnabled(false);
    engine::StaticResets::ResetAll();
    engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR);
    engine::PrefStore::SetCurrent(engine::PrefStore::InMemory());
  }
  void TearDown() override { engine::StaticResets::ResetAll(); }

  // Builds the sprite path of an icon row: the project's short name, the RefTextures folder, then
  // the row's IconStr.
  static std::string ProjectTexture(const std::string& iconStr) {
    return std::string(Tidewell::kProjectShortName) + "/RefTextures/" + iconStr;
  }
};

TEST_F(ShippedData, EveryTermHasTextInEveryLanguageWithItsPlaceholders) {
  // Opened before the table is first asked for after the reset, so that whatever loading it logs
  // is caught.
  LogCapture log;
  const engine::TermsTable& table = engine::Localization::Table();
  EXPECT_EQ(Faults(log), "");
  ASSERT_TRUE(table.LanguageIndex("English"));
  ASSERT_TRUE(table.LanguageIndex("简体中文"));
  // Covers the terms the code names. The loop after it covers the terms the table holds, including
  // those no getter uses.
  for (const std::string_view term : ScriptTerms::All) {
    EXPECT_TRUE(table.HasTerm(term)) << "missing term: " << term;
  }
  for (const std::string& term : table.Terms()) {
    // The term's own name tells whether it takes a value: if it contains {0}, each translation
    // must contain it as well, or the value would have no place in the text.
    const bool placeholder = term.find("{0}") != std::string::npos;
    for (std::size_t language = 0; language < table.Languages().size(); ++language) {
      // A missing translation becomes an empty text here, so it fails the same check as a blank
      // one.
      const std::string text(table.Find(term, language).value_or(""));
      EXPECT_FALSE(text.empty()) << term << " has no " << table.Languages()[language] << " text";
      if (placeholder) {
        EXPECT_NE(text.find("{0}"), std::string::npos) << term << " in " << table.Languages()[language];
      }
    }
  }
}

TEST_F(ShippedData, TheGettersReadTheCurrentLanguage) {
  // No language has been chosen yet, so this reads the one in force after a reset, English.
  EXPECT_EQ(ScriptLocalization::Msg_NoEnoughtGold(), "Not enough coins!");
  ASSERT_TRUE(engine::Localization::SetCurrentLanguage("简体中文"));
  EXPECT_EQ(ScriptLocalization::Msg_NoEnoughtGold(), "金币不足！");
  // The getter hands back the raw text; putting a number in place of {0} is left to the caller.
  EXPECT_EQ(ScriptLocalization::PROFIT_X2_For__0__SEC_(), "利润翻倍{0}秒！");
  EXPECT_EQ(ScriptLocalization::O_K(), "确定");
}

TEST_F(ShippedData, EveryIconKindHasARowAndEveryRowNamesASprite) {
  LogCapture log;
  // Fills the same map that GetRefByType searches below. The fault check matters for the kinds
  // too: a row with an unknown kind reads as a coin and would otherwise pass for a coin row.
  BaseRefDataMgr::LoadTableNow(RefIcon::cacheMap, "");
  EXPECT_EQ(Faults(log), "");
  const auto& kinds = engine::EnumTableFor<RefIconType>();
  for (std::size_t i = 0; i < kinds.Count(); ++i) {
    // Icon_Unknown needs no row, so it is the one kind left out.
    if (kinds.ValueAt(i) == RefIconType::Icon_Unknown) continue;
    EXPECT_NE(RefIcon::GetRefByType(kinds.ValueAt(i)), nullptr) << "no row of " << kinds.NameAt(i);
  }
  // With an empty map the loop below would check nothing and still pass.
  ASSERT_FALSE(RefIcon::cacheMap.Empty());
  for (const auto& [index, row] : RefIcon::cacheMap) {
    EXPECT_FALSE(row->IconStr.empty()) << "icon row " << index << " names no sprite";
    EXPECT_NE(engine::Sprites::Find(ProjectTexture(row->IconStr)), nullptr)
        << "icon row " << index << ": no sprite " << ProjectTexture(row->IconStr);
  }
}

TEST_F(ShippedData, EveryTemplateLoadsWithItsSpritesAndTerms) {
  int templates = 0;
  for (const std::string& path : engine::Resources::PathsWithExtension(".json")) {
    const auto json = engine::Resources::LoadJson(path);
    ASSERT_TRUE(json) << path;
    // Data assets share the .json extension, and they are skipped because they are not built as
    // scene objects.
    if (!IsTemplate(*json)) continue;
    ++templates;
    // A fresh capture for each template ties the logged faults to the path in the failure message.
    LogCapture log;
    EXPECT_NE(engine::Template::Load(path), nullptr) << path;
    EXPECT_EQ(Faults(log), "") << path;
    std::vector<std::string> terms;
    // Terms are gathered from the raw JSON, so a label with a wrong term is found wherever it sits
    // in the tree, and the message can name the file.
    CollectTerms(*json, terms);
    for (const std::string& term : terms) {
      EXPECT_TRUE(engine::Localization::HasTerm(term)) << path << ": missing term \"" << term << "\"";
    }
  }
  // Guards against a wrong root or a too strict IsTemplate, where the loop would skip everything
  // and pass.
  EXPECT_GE(templates, 2);
  LogCapture log;
  // Called for what it logs when the instance is first made; the result itself is not needed.
  ResUsed::Instance();
  EXPECT_EQ(Faults(log), "") << "ResUsed";
}

TEST_F(ShippedData, EveryConfigTableParsesCleanly) {
  for (const std::string& path : engine::Resources::PathsWithExtension(".txt")) {
    // The terms table is checked by its own test through the localisation loader, so it is left
    // out here.
    if (path == engine::Localization::TERMS_PATH) continue;
    LogCapture log;
    const auto text = engine::Resources::LoadText(path);
    ASSERT_TRUE(text) << path;
    D2TableMgr::LoadTableByText(path, *text, 2, 3);
    EXPECT_EQ(Faults(log), "") << path;
  }
}
