/*
 * Brings the bundle up in a fixed order when the scene object wakes: settings, single-instance
 * check, helper components, log, analytics, consent and finally the install source. The outer
 * layers are reached through a shared table of functions, which can be swapped so that this class
 * need not know them. After start-up it only updates the frame-rate text and passes on resumes.
 */
#include "sdk/bootstrap/ZKSDKBundleBehaviour.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/AndroidBridge.h"
#include "sdk/ads/BundleLayers.h"
#include "sdk/analytics/Tracking.h"
#include "sdk/bootstrap/ZKCoDelegator.h"
#include "sdk/consent/ConsentMgr.h"
#include "sdk/minutes/ZKSDKTime.h"

namespace Kestrel::Bundles::Internal {

BundleServices& ZKSDKBundleBehaviour::Services() {
  // Built on first use, so SetServices and Reset can assign to it at any time.
  static BundleServices services = BundleLayers();
  return services;
}

void ZKSDKBundleBehaviour::SetServices(BundleServices services) { Services() = std::move(services); }

void ZKSDKBundleBehaviour::Reset() {
  _instance.Reset();
  isCheckKey_ = false;
  Services() = BundleLayers();
}

void ZKSDKBundleBehaviour::OnWake() {
  if (sceneObject().parent()) throw std::runtime_error("ZKSDKBundle prefab HAS to be at the ROOT level!");
  _Settings = SDKBundleSettings::Load();
  if (!_Settings) throw std::runtime_error("Can't find ZKSDKBundle Settings file.");
  // The root and settings checks come first, so a duplicate that fails them throws instead of
  // removing itself.
  if (_instance) {
    sceneObject().Destroy();
    return;
  }
  _instance = this;
  sceneObject().AddComponent<ZKCoDelegator>();
  sceneObject().AddComponent<ZKSDKTime>();
  engine::Scene::KeepAcrossLoads(sceneObject());
  gUIStyle.fontSize = 30;
  gUIStyle.bold = true;
  gUIStyle.textColor = {0.0f, 1.0f, 0.0f, 1.0f};
  if (Tracking::TryIsAdvertisingTracking()) Tracking::TryRequestTracking();
  // Must precede the log lines below: the level is ERROR until this call, and ERROR drops info
  // lines.
  ZKLog::Initialize(zkLogLevel);

  const BundleServices& services = Services();
  ZKLog::Log(TAG, "Initializing Analytics");
  if (services.initializeAnalytics) services.initializeAnalytics(*_Settings);

  ZKLog::Log(TAG, "Initializing GDPR");
  GDPR::ConsentMgr& consent = GDPR::ConsentMgr::Instance();
  // Has to be set before Init, which may start the ad layer within the call; the layer starts only
  // once, so a function set later would not run.
  consent.SetAdLayerStart(services.startAdLayer);
  consent.Init();

  CheckKey();
}

void ZKSDKBundleBehaviour::CheckKey() {
  try {
    const auto name = engine::AndroidBridge::CallStaticString(RoutinesClassPath, "GetPackageInstallerName");
    ZKLog::Log(TAG, "Install Source_" + name.value_or(""));
    // A null name was logged as empty text; throwing sends it down the same path as a failed call,
    // which leaves isCheckKey_ unchanged and lets start-up go on.
    if (!name) throw std::runtime_error("the installer's name is null");
    isCheckKey_ = name->find(StoreInstaller) != std::string::npos;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Install source lookup failed: ") + e.what());
  }
  if (isCheckKey_ && Services().instantiateGameAnalytics) Services().instantiateGameAnalytics();
}

void ZKSDKBundleBehaviour::Tick() {
  if (!_Settings || !_Settings->enableFPS) return;
  // The text changes only when an interval ends, so the label holds steady in between.
  if (frameRate_.Tick(engine::Time::realFrameDelta())) fpsText = frameRate_.Text();
}

void ZKSDKBundleBehaviour::OnDrawLabels() {
  if (!_Settings || !_Settings->enableFPS) return;
  engine::ImmediateGui::Label(FpsLabelRect, fpsText, gUIStyle);
}

void ZKSDKBundleBehaviour::OnPauseChanged(bool paused) {
  if (!paused && Services().onApplicationResume) Services().onApplicationResume();
}

}  // namespace Kestrel::Bundles::Internal
