/*
 * Plays one language choice through two openings of the same preference file and checks the
 * default, a refused language, an accepted one, and the fallback once the chosen language is no
 * longer enabled.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/prefs/PrefStore.h"

TEST(Localization, TheLanguageIsRememberedAcrossARestartAndOnlyEnabledOnesAreTaken) {
  engine::Log::SetStderrEnabled(false);
  const auto dir = std::filesystem::temp_directory_path() / ("tidewell-l10n-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  engine::PrefStore::SetCurrent(engine::PrefStore::OpenFile(dir / "prefs.db"));
  engine::Localization::Reset();
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "English");
  engine::Localization::SetEnabledLanguages({"French", "German"});
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "French");

  int changed = 0;
  engine::Localization::LanguageChanged().Add([&changed] { ++changed; });
  engine::LogCapture log;
  engine::Localization::SetCurrentLanguage("Klingon");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "language Klingon is not enabled"));
  engine::Localization::SetCurrentLanguage("German");
  // One notification for two calls: the refused Klingon raises none.
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "German");
  ASSERT_TRUE(engine::PrefStore::Current().Save());

  // A new store on the same file plus Reset stands in for a restart. German is second in the
  // enabled list, so getting it back shows that it was read from the file and not picked as the
  // first enabled language.
  engine::PrefStore::SetCurrent(engine::PrefStore::OpenFile(dir / "prefs.db"));
  engine::Localization::Reset();
  engine::Localization::SetEnabledLanguages({"French", "German"});
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "German");
  engine::Localization::SetEnabledLanguages({"French"});
  EXPECT_EQ(engine::Localization::CurrentLanguage(), "French") << "a language no longer enabled falls back";

  engine::PrefStore::SetCurrent(nullptr);
  std::filesystem::remove_all(dir);
}
