// The engine's statics in one reset, for tests.

#include "engine/anim/SplineFollower.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/camera/Screen.h"
#include "engine/core/StaticResets.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/Time.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/l10n/Localization.h"
#include "engine/nav/NavMeshLibrary.h"
#include "engine/physics/Physics.h"
#include "engine/render/DisplaySettings.h"
#include "engine/render/FrameCosts.h"
#include "engine/render/ImmediateGui.h"
#include "engine/resources/Sprites.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/AndroidBridge.h"
#include "engine/services/ConsentService.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/SimulatorSettings.h"
#include "engine/services/Telemetry.h"
#include "engine/services/TelemetryAnalytics.h"
#include "engine/services/TelemetryAttribution.h"
#include "engine/services/TelemetrySocial.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerRouter.h"

namespace engine {
namespace {

// The list is kept by hand: a class with static state that registers no reset of its own needs a
// line here. Player::Current is not cleared by it; the Player destructor does that.
void ResetEngineStatics() {
  Tweens::Reset();
  SplineFollower::ResetAll();
  PointerRouter::Reset();
  Input::Reset();
  ImmediateGui::Reset();
  DisplaySettings::Reset();
  FrameCosts::Reset();
  Screen::Reset();
  // Works while colliders still exist: each is marked unregistered, so its destructor later finds
  // nothing to remove.
  Physics::Reset();
  // Drops only the library's own references; a mesh that a caller still shares lives on.
  NavMeshLibrary::Reset();
  AudioLog::Reset();
  AudioClip::ClearCache();
  Haptics::Reset();
  Template::ClearCache();
  ComponentRegistry::Reset();
  Sprites::Reset();
  Localization::Reset();
  MainThreadQueue::Reset();
  Telemetry::Reset();
  AnalyticsService::Reset();
  AttributionService::Reset();
  SocialService::Reset();
  AdNetwork::Reset();
  ConsentService::Reset();
  AndroidBridge::Reset();
  SimulatorSettings::Reset();
  SystemInfo::Reset();
  Time::Reset();
}

// Scene objects get a registration of their own, under kObjects, apart from the statics below.
// Both registrars are built during static initialisation, in declaration order, and take function
// addresses, so nothing is reset at that point.
const StaticResetRegistrar resetSceneObjects{StaticResets::kObjects, &Scene::Reset};
const StaticResetRegistrar resetEngineStatics{0, &ResetEngineStatics};

}  // namespace
}  // namespace engine
