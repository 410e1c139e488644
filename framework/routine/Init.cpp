/*
 * Installs a hook that seeds the random generator with a constant.
 */
#include "framework/routine/Init.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"

namespace Pebblekit {

void Init::OnBeforeSceneLoad() {
  engine::Log::Info("Init Start");
  // The same seed on every start makes the random sequence repeatable between runs.
  engine::Random::Seed(kRandomSeed);
  engine::Log::Info("Init End");
}

void Init::Register() { engine::Scene::AddBeforeFirstSceneHook(&Init::OnBeforeSceneLoad); }

}  // namespace Pebblekit
