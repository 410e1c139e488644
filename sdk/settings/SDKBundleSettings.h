#pragma once
// The bundle's settings asset "SDKBundle/Settings" (JSON, one member per field, same names).
//
// A missing field keeps its fresh value; a field of the wrong type, or an interstitial pause that is not
// above 0, keeps it too, with a warning. The attribution key and secret ship empty: real values come from
// the override file in the data folder or from the environment, and are never written to the log.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Kestrel::Bundles::Internal {

class SDKBundleSettings {
 public:
  static constexpr std::string_view SETTING_RESOURCES_PATH = "SDKBundle/Settings";
  // In the data folder, never in the repository: the same members as the asset, applied over it.
  static constexpr std::string_view OVERRIDE_FILE_NAME = "sdk_settings_override.json";
  // Environment variables that win over both files.
  static constexpr const char* ATTRIBUTION_KEY_VARIABLE = "TIDEWELL_ATTRIBUTION_API_KEY";
  static constexpr const char* ATTRIBUTION_SECRET_VARIABLE = "TIDEWELL_ATTRIBUTION_SECRET";

  bool enableFPS = false;
  std::string gameAnalyticsAndroidGameKey;
  std::string gameAnalyticsAndroidSecretKey;
  std::string gameAnalyticsIosGameKey;
  std::string gameAnalyticsIosSecretKey;
  std::string facebookAppId;
  std::string clientToken;
  bool enableOpenIntervalTime = true;
  float firstOpenInterstitialIntervalTime = 180.0f;
  float OpenInterstitialIntervalTime = 60.0f;
  float interstitialIntervalTime = 10.0f;
  bool disableVideo = false;
  bool enableBanner = false;
  bool enableIOSBanner = false;
  std::string androidAdmobAppID;
  std::string androidRewardAdUnitID;
  std::string androidInterstitialAdUnitID;
  std::string androidBannerAdUnitID;
  std::string iOSAdmobAppID;
  std::string iOSRewardAdUnitID;
  std::string iOSInterstitialAdUnitID;
  std::string iOSBannerAdUnitID;
  std::string SingularAPIkey;
  std::string SingularSecretkey;
  std::optional<std::string> EditorIdfa;

  // The asset from the resource root with the local overrides applied, or none when the asset is
  // missing or is not a JSON object (logged).
  static std::unique_ptr<SDKBundleSettings> Load();
  // Applies the members of a JSON text over these values; `source` names it in log lines. Returns false
  // (and logs an error) when the text is not a JSON object.
  bool Apply(std::string_view json, std::string_view source);
};

}  // namespace Kestrel::Bundles::Internal
