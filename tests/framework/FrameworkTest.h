#pragma once
// Fixture for framework tests: a fresh in-memory preference store and empty static registries.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/prefs/PrefStore.h"

class FrameworkTest : public ::testing::Test {
 protected:
  FrameworkTest() {
    engine::Log::SetStderrEnabled(false);
    engine::StaticResets::ResetAll();
    engine::PrefStore::SetCurrent(engine::PrefStore::InMemory());
  }
  ~FrameworkTest() override { engine::StaticResets::ResetAll(); }

  static engine::PrefStore& Store() { return engine::PrefStore::Current(); }
};
