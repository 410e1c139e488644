/*
 * Gives a test an empty set of statics, a preference store held in memory and a player to step
 * frames with. The work is done in the constructor rather than in SetUp, so a derived fixture's
 * constructor can add settings, such as a resources root, that the reset does not wipe.
 */
#pragma once
// Fixture for shell tests: a clean scene, clock, preference store and every static registry the launch
// object and the data manager touch.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/player/Player.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/DisplaySettings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerRouter.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/Telemetry.h"
#include "engine/services/TelemetryAnalytics.h"
#include "framework/events/EventManager.h"
#include "framework/prefs/CfgPublicData.h"
#include "framework/refdata/BaseRefDataMgr.h"
#include "framework/routine/CoDelegator.h"
#include "framework/simulation/Simulation.h"
#include "framework/singleton/SingletonRegistry.h"
#include "sdk/ads/AdManager.h"
#include "sdk/ads/AdsHandler.h"
#include "sdk/settings/SDKBundle.h"
#include "shell/DataMgr.h"
#include "shell/RefIcon.h"
#include "framework/pool/ResUsed.h"
#include "engine/resources/Sprites.h"
#include "engine/l10n/Localization.h"

class ShellTest : public ::testing::Test {
 protected:
  ShellTest() {
    engine::Log::SetStderrEnabled(false);
    engine::StaticResets::ResetAll();
    // Set after the reset, so that the reset cannot undo it; tests then neither read nor write
    // saved preferences.
    engine::PrefStore::SetCurrent(engine::PrefStore::InMemory());
  }
  // Runs before the player member is destroyed, as members go after the destructor's body.
  ~ShellTest() override { engine::StaticResets::ResetAll(); }

  // Looks up the current store on each call, so it follows a store that a test swaps in later.
  static engine::PrefStore& Store() { return engine::PrefStore::Current(); }

  engine::Player player;
};
