/*
 * Runs a full start and a rewarded ad with a known key and secret, then searches the log and all
 * recorded service events for them. The values come from two sources, the override file and the
 * environment, and both must be in place before Boot starts the services.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "AdsFixture.h"

using namespace Kestrel::Bundles::Internal;

// The attribution key and secret reach the attribution service and nothing else: not the log, not any
// service's telemetry.
class BundleSecretsTest : public AdsFixture {
 protected:
  // Environment variables belong to the process, so without this the secret would carry over into
  // later tests.
  void TearDown() override {
    ::unsetenv(SDKBundleSettings::ATTRIBUTION_KEY_VARIABLE);
    ::unsetenv(SDKBundleSettings::ATTRIBUTION_SECRET_VARIABLE);
    AdsFixture::TearDown();
  }

  void ExpectNowhere(const std::string& secret) {
    for (const engine::LogLine& line : log.Lines()) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    for (const engine::TelemetryEvent& event : services.Events()) {
      const std::string text = event.service + " " + event.kind + " " + event.id + " " + event.fields.dump();
      EXPECT_EQ(text.find(secret), std::string::npos) << text;
    }
  }
};

TEST_F(BundleSecretsTest, KeyFromTheOverrideFileAndSecretFromTheEnvironmentStayOutOfLogAndTelemetry) {
  // The file's secret loses to the environment variable and is never used, but it is still
  // searched for at the end.
  WriteDataFile(std::string(SDKBundleSettings::OVERRIDE_FILE_NAME),
                R"({"SingularAPIkey": "override-key-5b1e", "SingularSecretkey": "override-secret-unused"})");
  ::setenv(SDKBundleSettings::ATTRIBUTION_SECRET_VARIABLE, "env-secret-93c0", 1);
  Boot("com.android.vending");
  Frames(30);
  Kestrel::AdManager::Instance().ShowRewardAD("CommonAD_Offline", [] {}, nullptr);
  Frames(30);

  ASSERT_TRUE(engine::AttributionService::IsInitialized());
  ASSERT_EQ(services.Count("attribution", "initialize", ""), 1u);
  for (const engine::TelemetryEvent& event : services.Events()) {
    if (event.service == "attribution" && event.kind == "initialize") {
      // The event tells only that a key was configured, not which one.
      EXPECT_EQ(event.fields["configured"], true);
    }
  }
  // Shows that both values were really in use; otherwise the search below could pass simply
  // because nothing was loaded.
  EXPECT_EQ(SDKBundle::GetSingularAPIKey(), "override-key-5b1e");
  EXPECT_EQ(SDKBundle::GetSingularSecretkey(), "env-secret-93c0");
  for (const char* secret : {"override-key-5b1e", "override-secret-unused", "env-secret-93c0"}) ExpectNowhere(secret);
}
