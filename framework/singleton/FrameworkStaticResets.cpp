// The framework's statics in one reset, for tests.

#include "engine/core/StaticResets.h"
#include "framework/events/EventManager.h"
#include "framework/pool/ResUsed.h"
#include "framework/prefs/CfgPublicData.h"
#include "framework/refdata/BaseRefDataMgr.h"
#include "framework/routine/CoDelegator.h"
#include "framework/simulation/Simulation.h"
#include "framework/singleton/SingletonRegistry.h"

namespace {

void ResetFrameworkStatics() {
  Pebblekit::CoDelegator::ResetQueues();
  // Singletons go before the simulation, so events their destructors schedule and models they
  // create are dropped by the later Simulation::Reset.
  SingletonRegistry::ResetAll();
  Pebblekit::EventManager::Clear();
  Pebblekit::CfgPublicData::Reset();
  Pebblekit::Simulation::Reset();
  BaseRefDataMgr::Reset();
  ResUsed::Reset();
}

// Built during static initialisation, so linking this object in is enough; no start-up code has to
// call it.
const engine::StaticResetRegistrar resetFrameworkStatics{1, &ResetFrameworkStatics};

}  // namespace
