#pragma once
// The bundle's static entry: its cached settings with their getters, and its telemetry entries.

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "sdk/settings/BundleTelemetry.h"
#include "sdk/settings/EventPart.h"
#include "sdk/settings/SDKBundleSettings.h"

class SDKBundle {
 public:
  static constexpr std::string_view Version = "1.4.1";
  static constexpr float PRICE_MUL = 0.8f;
  static inline int maxEventCount = 4;

  // The settings asset, loaded on first read; a missing asset is looked for again at every read.
  static const Kestrel::Bundles::Internal::SDKBundleSettings* SDKSettings();

  // Each returns one settings field; fresh values while the asset is missing.
  static bool IsEnableAndroidBannerAd();
  static bool IsEnableIOSBannerAd();
  static bool IsEnableOpenIntervalTime();
  static float GetFirstOpenInterIntervalTime();
  static float GetOpenInterIntervalTime();
  static float GetInterIntervalTime();
  static const std::string& GetRewardUnitID();
  static const std::string& GetInterUnitID();
  static const std::string& GetBannerUnitID();
  static const std::string& GetFacebookID();
  static const std::string& GetSingularAPIKey();
  static const std::string& GetSingularSecretkey();

  // Design event eventName + ":" + each part; more than maxEventCount parts is logged as an error and
  // still sent whole.
  static void TrackCustomEvent(std::string_view eventName, std::span<const Kestrel::EventPart> parts);
  static void TrackCustomEvent(std::string_view eventName, std::initializer_list<Kestrel::EventPart> parts) {
    TrackCustomEvent(eventName, std::span<const Kestrel::EventPart>(parts.begin(), parts.size()));
  }
  static void TrackCustomEvent(std::string_view eventName, const Kestrel::EventProperties* properties);
  static void TrackFaceBookCustomEvent(std::string_view eventName, const Kestrel::EventProperties* properties = nullptr);
  static void TrackFirebaseCustomEvent(std::string_view eventName, const Kestrel::EventProperties* properties = nullptr);
  static void TrackSingularCustomEvent(std::string_view eventName, const Kestrel::EventProperties* properties = nullptr);

  // Game-progress design events without parts.
  static void GameLevelEvent(int worldID, int level);
  static void GameProductionEvent(int worldID, int index);
  static void OnGameStarted(std::string_view level);
  static void GameSuccess(std::string_view level, int score);
  static void GameFailed(std::string_view level, int score);

  // The analytics entries the telemetry goes to; the bundle keeps no ownership.
  static void SetTelemetry(Kestrel::BundleTelemetry* telemetry);
  // Forgets the cached settings and the telemetry target; for tests.
  static void Reset();

 private:
  static const Kestrel::Bundles::Internal::SDKBundleSettings& SettingsOrFresh();

  static inline std::unique_ptr<Kestrel::Bundles::Internal::SDKBundleSettings> _sdkSettings;
  static inline Kestrel::BundleTelemetry* telemetry_ = nullptr;
};
