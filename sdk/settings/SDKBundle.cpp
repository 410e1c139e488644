/*
 * Puts static calls in front of two pieces of shared state: one cached settings object and one
 * telemetry target. Getters go through SettingsOrFresh, which loads the settings on the first
 * read, while the tracking calls go straight to the target and do nothing while it is null. The
 * game-progress events build their whole ID as text and then take the same route as other design
 * events. Nothing here locks, so calls from several threads need their own ordering.
 */
#include "sdk/settings/SDKBundle.h"

#include "engine/core/Culture.h"
#include "sdk/log/ZKLog.h"

using Kestrel::EventPart;
using Kestrel::EventProperties;
using Kestrel::Bundles::Internal::SDKBundleSettings;
using Kestrel::Bundles::Internal::ZKLog;

namespace {
// The span type picks the design-event overload; a null pointer would pick the one that takes
// properties.
constexpr std::span<const EventPart> NoParts;
}  // namespace

// The bundle owns the result, which stays valid until Reset. An asset that fails to parse also
// leaves the cache empty, so the next read tries it, and logs the error, again.
const SDKBundleSettings* SDKBundle::SDKSettings() {
  if (!_sdkSettings) _sdkSettings = SDKBundleSettings::Load();
  return _sdkSettings.get();
}

// The fallback is static because string getters return references into it. It is not put in the
// cache, so a later successful load takes over.
const SDKBundleSettings& SDKBundle::SettingsOrFresh() {
  static const SDKBundleSettings fresh;
  const SDKBundleSettings* settings = SDKSettings();
  return settings ? *settings : fresh;
}

bool SDKBundle::IsEnableAndroidBannerAd() { return SettingsOrFresh().enableBanner; }
bool SDKBundle::IsEnableIOSBannerAd() { return SettingsOrFresh().enableIOSBanner; }
bool SDKBundle::IsEnableOpenIntervalTime() { return SettingsOrFresh().enableOpenIntervalTime; }
float SDKBundle::GetFirstOpenInterIntervalTime() { return SettingsOrFresh().firstOpenInterstitialIntervalTime; }
float SDKBundle::GetOpenInterIntervalTime() { return SettingsOrFresh().OpenInterstitialIntervalTime; }
float SDKBundle::GetInterIntervalTime() { return SettingsOrFresh().interstitialIntervalTime; }
const std::string& SDKBundle::GetRewardUnitID() { return SettingsOrFresh().androidRewardAdUnitID; }
const std::string& SDKBundle::GetInterUnitID() { return SettingsOrFresh().androidInterstitialAdUnitID; }
const std::string& SDKBundle::GetBannerUnitID() { return SettingsOrFresh().androidBannerAdUnitID; }
const std::string& SDKBundle::GetFacebookID() { return SettingsOrFresh().facebookAppId; }
const std::string& SDKBundle::GetSingularAPIKey() { return SettingsOrFresh().SingularAPIkey; }
const std::string& SDKBundle::GetSingularSecretkey() { return SettingsOrFresh().SingularSecretkey; }

void SDKBundle::TrackCustomEvent(std::string_view eventName, std::span<const EventPart> parts) {
  // The limit is writable and signed; a negative one would become huge in this cast and never log.
  if (parts.size() > static_cast<std::size_t>(maxEventCount)) {
    ZKLog::LogE("Event Error",
                engine::Culture::Format("More than  {0} events count, please use other methods!", maxEventCount));
  }
  if (telemetry_) telemetry_->TrackCustomEvent(eventName, parts);
}

void SDKBundle::TrackCustomEvent(std::string_view eventName, const EventProperties* properties) {
  if (telemetry_) telemetry_->TrackCustomEvent(eventName, properties);
}

void SDKBundle::TrackFaceBookCustomEvent(std::string_view eventName, const EventProperties* properties) {
  if (telemetry_) telemetry_->TrackFaceBookCustomEvent(eventName, properties);
}

void SDKBundle::TrackFirebaseCustomEvent(std::string_view eventName, const EventProperties* properties) {
  if (telemetry_) telemetry_->TrackFirebaseCustomEvent(eventName, properties);
}

void SDKBundle::TrackSingularCustomEvent(std::string_view eventName, const EventProperties* properties) {
  if (telemetry_) telemetry_->TrackSingularCustomEvent(eventName, properties);
}

// World 2, level 7 gives the ID "level:2:7".
void SDKBundle::GameLevelEvent(int worldID, int level) {
  TrackCustomEvent(engine::Culture::Format("level:{0}:{1}", worldID, level), NoParts);
}

void SDKBundle::GameProductionEvent(int worldID, int index) {
  TrackCustomEvent(engine::Culture::Format("production:{0}:{1}", worldID, index), NoParts);
}

void SDKBundle::OnGameStarted(std::string_view level) {
  TrackCustomEvent("OnGameStarted:" + std::string(level), NoParts);
}

void SDKBundle::GameSuccess(std::string_view level, int score) {
  TrackCustomEvent(engine::Culture::Format("GameSuccess:{0}:{1}", level, score), NoParts);
}

void SDKBundle::GameFailed(std::string_view level, int score) {
  TrackCustomEvent(engine::Culture::Format("GameFailed:{0}:{1}", level, score), NoParts);
}

// The target must outlive its use here; null turns telemetry off.
void SDKBundle::SetTelemetry(Kestrel::BundleTelemetry* telemetry) { telemetry_ = telemetry; }

// References and pointers from earlier settings reads may dangle after this.
void SDKBundle::Reset() {
  _sdkSettings.reset();
  telemetry_ = nullptr;
}
