#pragma once
// Value types of the simulated ad network: ad formats, requests, errors, paid-impression values, sizes
// and the outcomes a test can force.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class AdFormat { Interstitial, Rewarded, Banner };

// The simulator-settings section of one format: "adInterstitial", "adRewarded", "adBanner".
std::string_view AdFormatSection(AdFormat format);

struct FillRequest {};

struct AdFailure {
  std::string message;
};

// One paid impression; the value is in micro-units of the currency.
struct PaidImpression {
  enum class Precision { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
  std::int64_t micros = 0;
  std::string currency;
  Precision precision = Precision::Unknown;
};

struct FillSource {
  std::string networkName;
};

struct Reward {
  std::string type;
  double amount = 0.0;
};

// Density-independent pixels.
struct AdSize {
  int width = 0;
  int height = 0;
  // The anchored adaptive banner size for the full screen width.
  static AdSize FullWidthStrip();
};

enum class AdPosition { Top, Bottom };

// A load answered by the test's script instead of the fill rate.
struct AdLoadOutcome {
  std::optional<std::string> error;  // none: the ad fills
  std::optional<double> latency;     // none: the format's load latency
  static AdLoadOutcome Fill() { return {}; }
  static AdLoadOutcome Fail(std::string message) { return {std::move(message), std::nullopt}; }
};

// A show answered by the test's script instead of the show failure rate.
struct AdShowOutcome {
  std::optional<std::string> error;  // none: the ad shows
  bool earnsReward = true;           // rewarded ads: false when the player closes it early
  static AdShowOutcome Shown() { return {}; }
  static AdShowOutcome Fail(std::string message) { return {std::move(message), true}; }
  static AdShowOutcome ClosedEarly() { return {std::nullopt, false}; }
};

}  // namespace engine
