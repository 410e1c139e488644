#pragma once
// The data manager's debug toast texts; the scene may replace them.

#include <string>

struct HitStrings {
  std::string DebugForRewardAD = "Show Reward AD";
  std::string DebugForNoRewardAD = "No Reward AD";
  std::string DebugForIntertitialAd = "Show Intertitial AD";
  std::string DebugForNoIntertitialAd = "No Intertitial AD";
};
