/*
 * Checks that a LocalizedText component writes the translation of its term into the Text beside
 * it, both on enabling and on a language change. SetUp clears the shared engine state before the
 * two-language table is written, and the tests then switch Localization's current language.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "support/AssetRoot.h"

class LocalizedTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetStderrEnabled(false);
    engine::StaticResets::ResetAll();
    engine::PrefStore::SetCurrent(engine::PrefStore::InMemory());
    assets_.Write("Localization/Terms.txt", "Term\tEnglish\t简体中文\nSettings\tSettings\t设置\n");
  }
  void TearDown() override { engine::StaticResets::ResetAll(); }

  static engine::Text& Label(const char* term) {
    engine::SceneObject& object = engine::SceneObject::Create("Label");
    engine::Text& text = object.AddComponent<engine::Text>();
    // The object stays inactive until mTerm is set, so activation enables the component with its
    // term already in place.
    object.SetActive(false);
    object.AddComponent<engine::LocalizedText>().mTerm = term;
    object.SetActive(true);
    return text;
  }

  testsupport::AssetRoot assets_{"localized-text"};
};

TEST_F(LocalizedTextTest, FollowsTheLanguageWhileEnabled) {
  engine::Text& label = Label("Settings");
  EXPECT_EQ(label.text(), "Settings");
  ASSERT_TRUE(engine::Localization::SetCurrentLanguage("简体中文"));
  EXPECT_EQ(label.text(), "设置");

  // A disabled label misses the switch to English and keeps its old text; enabling it again
  // catches up.
  label.sceneObject().SetActive(false);
  ASSERT_TRUE(engine::Localization::SetCurrentLanguage("English"));
  EXPECT_EQ(label.text(), "设置");
  label.sceneObject().SetActive(true);
  EXPECT_EQ(label.text(), "Settings");
}

TEST_F(LocalizedTextTest, AMissingTermShowsItsName) {
  engine::LogCapture log;
  EXPECT_EQ(Label("Msg_Nothing").text(), "Msg_Nothing");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "missing term \"Msg_Nothing\""));
}
