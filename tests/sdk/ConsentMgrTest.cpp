/*
 * Checks that the consent flow starts the ad layer once at most, whatever the consent service
 * answers. The start is replaced by a counter, and each test compares it right after Init and
 * again after the service's latency has passed. Stored consent or an early clock starts the ads
 * inside Init; otherwise they wait for the flow to end, and a failed or refused flow ends it too.
 */
#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/ConsentService.h"
#include "sdk/consent/ConsentMgr.h"

using engine::ConsentService;
using Kestrel::Bundles::Internal::ZKLog;
using Kestrel::Bundles::Internal::ZKLogLevel;
using Kestrel::Bundles::Internal::GDPR::ConsentMgr;

class ConsentMgrTest : public SdkFixture {
 protected:
  void SetUp() override {
    SdkFixture::SetUp();
    ZKLog::Initialize(ZKLogLevel::DEBUG);
    ConsentMgr::Instance().SetAdLayerStart([this] { ++adLayerStarts; });
  }

  // The latency of half a second separates a start made inside Init from one made when the flow
  // completes.
  void Consent(nlohmann::json section) {
    section["latencySeconds"] = 0.5;
    engine::SimulatorSettings::SetSection("consent", std::move(section));
  }

  int adLayerStarts = 0;
};

TEST_F(ConsentMgrTest, StoredConsentStartsTheAdLayerDuringInitAndTheLaterCompletionDoesNothing) {
  Consent({{"status", "Obtained"}});
  // Switched off first, so that the next check proves Init itself turns it on.
  engine::AdNetwork::SetCallbacksOnMainThread(false);
  ConsentMgr::Instance().Init();
  EXPECT_TRUE(engine::AdNetwork::CallbacksOnMainThread());
  EXPECT_EQ(adLayerStarts, 1);
  EXPECT_EQ(log.Count("Gathering consent."), 2u);
  Frames(10);
  EXPECT_EQ(ConsentService::UpdateCount(), 1);
  EXPECT_EQ(ConsentService::FormsShown(), 0);
  EXPECT_TRUE(log.Contains("Consent status: Obtained"));
  // The update has completed by now, but the ads already started in Init, so the count stays at 1.
  EXPECT_EQ(adLayerStarts, 1);
  EXPECT_EQ(log.Count(" SDKBundle/ZKSDKBundle: Initializing Ads"), 1u);
}

TEST_F(ConsentMgrTest, EachOutcomeStartsTheAdLayerOnceAtItsCompletion) {
  struct Case {
    const char* name;
    nlohmann::json settings;
    int forms;
    const char* line;
  };
  const Case cases[] = {
      {"not required", {{"statusAfterUpdate", "NotRequired"}}, 0, "Consent status: NotRequired"},
      {"form given", {{"statusAfterUpdate", "Required"}, {"formStatus", "Obtained"}}, 1, "Consent status: Obtained"},
      {"form refused", {{"statusAfterUpdate", "Required"}, {"formStatus", "Required"}}, 1, "Consent status: Required"},
      {"update fails", {{"updateError", "no network"}}, 0, "Failed to gather consent with error: no network"},
      {"form fails", {{"statusAfterUpdate", "Required"}, {"formError", "form broke"}}, 1,
       "Failed to gather consent with error: form broke"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ConsentService::Reset();
    ConsentMgr::Reset();
    engine::MainThreadQueue::Reset();
    // Removes the consent stored by the case before. An Obtained left on disk would start the ads
    // inside Init and break the check for 0.
    std::filesystem::remove(engine::DataFolder::Get() / "consent.json");
    adLayerStarts = 0;
    log.Clear();
    // The manager has just been reset, so the counter is handed to it again.
    ConsentMgr::Instance().SetAdLayerStart([this] { ++adLayerStarts; });
    Consent(c.settings);

    ConsentMgr::Instance().Init();
    Frames(1);
    EXPECT_EQ(adLayerStarts, 0);  // nothing before the flow ends
    Frames(20);
    EXPECT_EQ(adLayerStarts, 1);
    EXPECT_EQ(ConsentService::FormsShown(), c.forms);
    EXPECT_TRUE(log.Contains(c.line));
  }
}

TEST_F(ConsentMgrTest, ClockBefore2024StartsAtOnceWithoutAsking) {
  // The last second of 13 January 2024 still counts as too early: the ads start inside Init and
  // the consent service is never asked.
  clock.SetLocal(engine::DateTime{2024, 1, 13, 23, 59, 59});
  Consent({});
  ConsentMgr::Instance().Init();
  EXPECT_EQ(adLayerStarts, 1);
  EXPECT_TRUE(log.Contains("Not Time Show Ads gathering consent."));
  Frames(10);
  EXPECT_EQ(ConsentService::UpdateCount(), 0);
  EXPECT_EQ(adLayerStarts, 1);
}

TEST_F(ConsentMgrTest, SilentFlowNeverStartsAndRepeatedInitsStillStartOnce) {
  Consent({{"neverAnswers", true}});
  ConsentMgr::Instance().Init();
  Frames(50);
  EXPECT_EQ(adLayerStarts, 0);

  Consent({});  // the network comes back; two flows now end in turn
  ConsentMgr::Instance().Init();
  ConsentMgr::Instance().Init();
  Frames(20);
  // The silent flow counts as well, so three calls of Init make three updates. Two of them
  // complete, yet only the first completion starts the ads.
  EXPECT_EQ(ConsentService::UpdateCount(), 3);
  EXPECT_EQ(adLayerStarts, 1);
}
