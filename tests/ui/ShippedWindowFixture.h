#pragma once
// The window fixture over the shipped assets: the project's window folder, the routine host, a fresh
// preference store and localisation.

#include "WindowFixture.h"
#include "engine/l10n/Localization.h"
#include "engine/prefs/PrefStore.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "framework/routine/CoDelegator.h"

class ShippedWindowTest : public windowtest::WindowTest {
 protected:
  void SetUp() override {
    engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR);
    engine::PrefStore::SetCurrent(engine::PrefStore::InMemory());
    engine::Localization::Reset();
    MakeRoot();
    engine::SceneObject::Create("CoDelegator").AddComponent<Pebblekit::CoDelegator>();
  }
  void TearDown() override {
    engine::Time::SetClockRate(1.0f);
    engine::Localization::Reset();
    engine::Template::ClearCache();
  }

  static void UseProjectFolder() { WindowMgr::Instance().mUIPath = "Tidewell/UI"; }
};
