#pragma once
// Fixture for framework tests: a fresh in-memory preference store and empty static registries.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "framework/events/EventManager.h"
#include "framework/prefs/CfgPublicData.h"
#include "framework/singleton/SingletonRegistry.h"

class FrameworkTest : public ::testing::Test {
 protected:
  FrameworkTest() {
    engine::Log::SetStderrEnabled(false);
    ResetStatics();
    engine::PrefStore::SetCurrent(engine::PrefStore::InMemory());
  }
  ~FrameworkTest() override { ResetStatics(); }

  static engine::PrefStore& Store() { return engine::PrefStore::Current(); }

 private:
  static void ResetStatics() {
    SingletonRegistry::ResetAll();
    Pebblekit::EventManager::Clear();
    Pebblekit::CfgPublicData::Reset();
  }
};
