/*
 * Checks how the bundle's settings are built from the JSON asset, an override file in the data
 * folder and two environment variables, and what the SDKBundle getters make of them. A test writes
 * the sources through the fixture, calls SDKBundleSettings::Load() and compares the fields; a
 * later source wins over an earlier one, and a bad value leaves the earlier one in place with a
 * warning. Load() reads the sources anew on each call in these tests, while the getters hold on to
 * the first settings they find. The last two tests leave loading aside and check the ids of the
 * design events that SDKBundle sends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "SdkFixture.h"
#include "sdk/settings/SDKBundle.h"
#include "sdk/settings/SDKBundleSettings.h"

using Kestrel::Bundles::Internal::SDKBundleSettings;

class SDKBundleSettingsTest : public SdkFixture {
 protected:
  // Environment variables belong to the whole process, so values set by one test would override
  // the keys in the next one. They are removed here even when an assertion ended the test early.
  void TearDown() override {
    ::unsetenv(SDKBundleSettings::ATTRIBUTION_KEY_VARIABLE);
    ::unsetenv(SDKBundleSettings::ATTRIBUTION_SECRET_VARIABLE);
    SdkFixture::TearDown();
  }
};

// The fixture has already written "{}" as the asset, so each value seen here is the one a field
// has when no source names it.
TEST_F(SDKBundleSettingsTest, EmptyAssetHoldsTheFreshValues) {
  const auto s = SDKBundleSettings::Load();
  ASSERT_TRUE(s);
  EXPECT_FALSE(s->enableFPS);
  EXPECT_TRUE(s->enableOpenIntervalTime);
  EXPECT_EQ(s->firstOpenInterstitialIntervalTime, 180.0f);
  EXPECT_EQ(s->OpenInterstitialIntervalTime, 60.0f);
  EXPECT_EQ(s->interstitialIntervalTime, 10.0f);
  EXPECT_FALSE(s->enableBanner);
  EXPECT_TRUE(s->androidRewardAdUnitID.empty());
  EXPECT_TRUE(s->SingularAPIkey.empty());
  EXPECT_FALSE(s->EditorIdfa.has_value());
}

TEST_F(SDKBundleSettingsTest, FieldsReadByNameAndWrongTypesKeepTheirDefaultWithAWarning) {
  // Three fields have the wrong JSON type: text for a number, a number for a bool and a number for
  // text. The 0 is not read as false, so enableOpenIntervalTime stays true, and the valid fields
  // beside them are still taken.
  WriteSettings(R"({"enableBanner": true, "interstitialIntervalTime": 12.5, "androidRewardAdUnitID": "rv",
                    "firstOpenInterstitialIntervalTime": "fast", "enableOpenIntervalTime": 0,
                    "androidBannerAdUnitID": 7, "EditorIdfa": "idfa"})");
  const auto s = SDKBundleSettings::Load();
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->enableBanner);
  EXPECT_EQ(s->interstitialIntervalTime, 12.5f);
  EXPECT_EQ(s->androidRewardAdUnitID, "rv");
  EXPECT_EQ(s->EditorIdfa, "idfa");
  EXPECT_EQ(s->firstOpenInterstitialIntervalTime, 180.0f);
  EXPECT_TRUE(s->enableOpenIntervalTime);
  EXPECT_TRUE(s->androidBannerAdUnitID.empty());
  // Each rejected field must be named in a warning of its own, so that a typing mistake in the
  // asset can be found from the log.
  for (const char* field : {"firstOpenInterstitialIntervalTime", "enableOpenIntervalTime", "androidBannerAdUnitID"}) {
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, field)) << field;
  }
}

TEST_F(SDKBundleSettingsTest, InterstitialPausesOfZeroOrLessKeepTheirValueWithAWarning) {
  struct PauseCase {
    const char* field;
    // A pointer to member lets one loop read a different float field for each row of the table.
    float SDKBundleSettings::*member;
    float fresh;
  };
  const PauseCase cases[] = {
      {"firstOpenInterstitialIntervalTime", &SDKBundleSettings::firstOpenInterstitialIntervalTime, 180.0f},
      {"OpenInterstitialIntervalTime", &SDKBundleSettings::OpenInterstitialIntervalTime, 60.0f},
      {"interstitialIntervalTime", &SDKBundleSettings::interstitialIntervalTime, 10.0f},
  };
  for (const PauseCase& c : cases) {
    // "0" and "0.0" are an integer and a floating-point number in JSON; both must be refused, just
    // like the negative value.
    for (const char* value : {"0", "-5", "0.0"}) {
      SCOPED_TRACE(std::string(c.field) + " " + value);
      // Cleared for each of the nine combinations, so a warning from an earlier round cannot
      // satisfy the check below.
      log.Clear();
      WriteSettings("{\"" + std::string(c.field) + "\": " + value + "}");
      const auto s = SDKBundleSettings::Load();
      ASSERT_TRUE(s);
      EXPECT_EQ((*s).*c.member, c.fresh);
      EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, std::string(c.field) + " is not above 0"));
    }
  }
  // An override of 0 keeps the asset's value.
  WriteSettings(R"({"interstitialIntervalTime": 12.5})");
  // The asset gives 12.5 and the override 0. The result is 12.5 and not the fresh 10, so a refused
  // override falls back to the source before it.
  WriteDataFile(std::string(SDKBundleSettings::OVERRIDE_FILE_NAME), R"({"interstitialIntervalTime": 0})");
  EXPECT_EQ(SDKBundleSettings::Load()->interstitialIntervalTime, 12.5f);
}

TEST_F(SDKBundleSettingsTest, MissingOrBrokenAssetLoadsNothing) {
  RemoveSettings();
  EXPECT_FALSE(SDKBundleSettings::Load());
  // This is valid JSON, but an array has no named fields, so it counts as broken just like text
  // that does not parse.
  WriteSettings("[1, 2]");
  EXPECT_FALSE(SDKBundleSettings::Load());
  WriteSettings("{ not json");
  EXPECT_FALSE(SDKBundleSettings::Load());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SDKBundle/Settings"));
}

TEST_F(SDKBundleSettingsTest, SecretsComeFromTheOverrideFileThenTheEnvironmentAndAreNeverLogged) {
  // The two keys are present but empty in the asset, and the override fills them. The wrong types
  // further on make the loader write warnings, which gives the log check at the end something to
  // look through.
  WriteSettings(R"({"SingularAPIkey": "", "SingularSecretkey": "", "facebookAppId": "app"})");
  WriteDataFile(SDKBundleSettings::OVERRIDE_FILE_NAME.data(),
                R"({"SingularAPIkey": "file-key-123", "SingularSecretkey": "file-secret-456",
                    "enableBanner": "yes", "facebookAppId": 5})");
  auto s = SDKBundleSettings::Load();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->SingularAPIkey, "file-key-123");
  EXPECT_EQ(s->SingularSecretkey, "file-secret-456");
  EXPECT_EQ(s->facebookAppId, "app");  // a wrong type in the override keeps the asset's value

  ::setenv(SDKBundleSettings::ATTRIBUTION_KEY_VARIABLE, "env-key-789", 1);
  ::setenv(SDKBundleSettings::ATTRIBUTION_SECRET_VARIABLE, "env-secret-000", 1);
  // The override file is still in place, so this second load has all three sources, and the
  // environment wins.
  s = SDKBundleSettings::Load();
  EXPECT_EQ(s->SingularAPIkey, "env-key-789");
  EXPECT_EQ(s->SingularSecretkey, "env-secret-000");
  // The getters are first used after the variables are set. They cache what they find, so an
  // earlier call would have held the values from the file.
  EXPECT_EQ(SDKBundle::GetSingularAPIKey(), "env-key-789");
  EXPECT_EQ(SDKBundle::GetSingularSecretkey(), "env-secret-000");

  // Covers the lines of both loads and of the getters, at each level, for the values from the file
  // and from the environment.
  for (const engine::LogLine& line : log.Lines()) {
    for (const char* secret : {"file-key-123", "file-secret-456", "env-key-789", "env-secret-000"}) {
      EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    }
  }
}

TEST_F(SDKBundleSettingsTest, ShippedAssetCarriesNoKeyOrSecret) {
  // Points at the real assets instead of the temporary ones. The data folder is still the empty
  // one of the fixture, so no override file can hide what the asset holds.
  engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR);
  const auto s = SDKBundleSettings::Load();
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->SingularAPIkey.empty());
  EXPECT_TRUE(s->SingularSecretkey.empty());
  EXPECT_TRUE(s->gameAnalyticsAndroidSecretKey.empty());
  // No warning means that the loader accepted each value it read from the shipped asset.
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "SDKBundle"));
}

TEST_F(SDKBundleSettingsTest, GettersReadTheCachedAssetAndLookAgainWhileItIsMissing) {
  RemoveSettings();
  // A failed lookup must not be cached: the same call finds the settings once the asset has been
  // written.
  EXPECT_EQ(SDKBundle::SDKSettings(), nullptr);
  EXPECT_EQ(SDKBundle::GetInterIntervalTime(), 10.0f);  // fresh value while missing
  WriteSettings(R"({"interstitialIntervalTime": 3, "enableBanner": true, "androidInterstitialAdUnitID": "it"})");
  ASSERT_NE(SDKBundle::SDKSettings(), nullptr);
  EXPECT_EQ(SDKBundle::GetInterIntervalTime(), 3.0f);
  EXPECT_TRUE(SDKBundle::IsEnableAndroidBannerAd());
  EXPECT_EQ(SDKBundle::GetInterUnitID(), "it");
  WriteSettings(R"({"interstitialIntervalTime": 4})");
  EXPECT_EQ(SDKBundle::GetInterIntervalTime(), 3.0f);  // cached once found
}

TEST_F(SDKBundleSettingsTest, DesignEventWithMoreThanFourPartsIsLoggedAndSentWhole) {
  // One part is within the limit of four, so the event goes out without an error.
  SDKBundle::TrackCustomEvent("minutes_thousand", {7});
  EXPECT_FALSE(log.Contains("Event Error"));
  // Five parts exceed the limit, but the error is a notice and not a refusal: the id still carries
  // all five. It also shows the text form of each kind of part, with true written as "True".
  SDKBundle::TrackCustomEvent("e", {"a", 2, 3.5, true, "x"});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           " SDKBundle/Event Error: More than  4 events count, please use other methods!"));
  EXPECT_EQ(telemetry.designEvents, (std::vector<std::string>{"minutes_thousand:7", "e:a:2:3.5:True:x"}));
}

TEST_F(SDKBundleSettingsTest, GameProgressEventsHaveTheirIds) {
  SDKBundle::GameLevelEvent(1, 2);
  SDKBundle::GameProductionEvent(3, 4);
  SDKBundle::OnGameStarted("L5");
  SDKBundle::GameSuccess("L6", 100);
  SDKBundle::GameFailed("L7", -1);
  EXPECT_EQ(telemetry.designEvents, (std::vector<std::string>{"level:1:2", "production:3:4", "OnGameStarted:L5",
                                                              "GameSuccess:L6:100", "GameFailed:L7:-1"}));
}
