#pragma once
// The bundle's bootstrap, on a root object of the first scene. When it wakes it loads the settings, sets
// up the log, starts analytics with attribution and social, runs the consent gate that starts the ad
// layer, and looks up the install source. One per process; a later one removes its own object.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/ImmediateGui.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateFields.h"
#include "sdk/bootstrap/FrameRateCounter.h"
#include "sdk/log/ZKLog.h"
#include "sdk/settings/SDKBundleSettings.h"

namespace Kestrel::Bundles::Internal {

// The bundle's layers that the bootstrap starts; an unset entry is skipped.
struct BundleServices {
  // Starts the social and attribution services.
  std::function<void(const SDKBundleSettings& settings)> initializeAnalytics;
  // Starts the analytics service (store installs only).
  std::function<void()> instantiateGameAnalytics;
  std::function<void()> onApplicationResume;
  // The ad facade's Init, run once by the consent gate.
  std::function<void()> startAdLayer;
};

class ZKSDKBundleBehaviour : public engine::Component {
 public:
  // The publisher's install-source plug-in class.
  static constexpr std::string_view RoutinesClassPath = "com.kestrel.bundles.Routines";
  static constexpr std::string_view TAG = "ZKSDKBundle";
  static constexpr std::string_view StoreInstaller = "com.android.vending";

  // The bundle's own layers unless replaced before the bootstrap wakes.
  static void SetServices(BundleServices services);
  // A store install was found at start-up.
  static bool IsCheckKey() { return isCheckKey_; }
  static ZKSDKBundleBehaviour* Live() { return _instance.Get(); }
  // Forgets the live bootstrap and the install source and restores the bundle's own layers; for tests.
  static void Reset();

  // The scene object may set another level before it wakes (template field "ZKLogLevel").
  ZKLogLevel zkLogLevel = ZKLogLevel::DEBUG;
  void BindFields(engine::TemplateFields& fields) { fields("ZKLogLevel", zkLogLevel); }

  float GetIntervalFPS() const { return frameRate_.GetIntervalFPS(); }
  float GetIntervalFrameMS() const { return frameRate_.GetIntervalFrameMS(); }
  std::string GetFPSText() const { return frameRate_.Text(); }
  // The frame-rate label's text (only with enableFPS); empty until the first interval ends.
  const std::string& FpsText() const { return fpsText; }
  // Where the frame-rate label is drawn.
  static constexpr engine::GuiRect FpsLabelRect{40.0f, 0.0f, 200.0f, 100.0f};

 protected:
  void OnWake() override;
  void Tick() override;
  // Draws the frame-rate label (only with enableFPS).
  void OnDrawLabels() override;
  void OnPauseChanged(bool paused) override;

 private:
  static BundleServices& Services();
  void CheckKey();

  static inline engine::Ref<ZKSDKBundleBehaviour> _instance;
  static inline bool isCheckKey_ = false;

  std::unique_ptr<SDKBundleSettings> _Settings;
  FrameRateCounter frameRate_;
  std::string fpsText;
  engine::GuiStyle gUIStyle;
};

inline const engine::ComponentRegistrar<ZKSDKBundleBehaviour> registerZKSDKBundleBehaviour;

}  // namespace Kestrel::Bundles::Internal
