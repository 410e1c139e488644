/*
 * Works out from three clock times whether an effect would still be visible. Advance moves clock_
 * and, while emitting, drags lastEmission_ along; ClearSelf marks a moment in clearedAt_, and
 * AliveSelf compares the three. The public calls apply the Self methods to this system alone or to
 * the systems FindComponentsBelow returns.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateFields.h"

namespace engine {
namespace {
const ComponentRegistrar<ParticleSystem> registerParticleSystem;
}  // namespace

template <typename F>
void ParticleSystem::ForEach(bool withChildren, F&& action) {
  if (!withChildren) {
    action(*this);
    return;
  }
  for (ParticleSystem* system : sceneObject().FindComponentsBelow<ParticleSystem>(true)) action(*system);
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& system) { system.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  ForEach(withChildren, [behavior](ParticleSystem& system) { system.StopSelf(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& system) { system.ClearSelf(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (!withChildren) return AliveSelf();
  const auto systems = sceneObject().FindComponentsBelow<ParticleSystem>(true);
  return std::any_of(systems.begin(), systems.end(), [](const ParticleSystem* system) { return system->AliveSelf(); });
}

void ParticleSystem::PlaySelf() {
  if (emitting_) return;
  emitting_ = true;
  emitted_ = true;
  clock_ = 0.0;
  lastEmission_ = 0.0;
  // Below zero, because AliveSelf needs lastEmission_ to be strictly later than the clear, and
  // both would otherwise be 0 at the start.
  clearedAt_ = -1.0;
}

void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
  emitting_ = false;
  if (behavior == ParticleStopBehavior::StopEmittingAndClear) ClearSelf();
}

void ParticleSystem::ClearSelf() { clearedAt_ = clock_; }

bool ParticleSystem::AliveSelf() const {
  if (emitting_) return true;
  // A system with duration 5 and lifetime 5 that does not loop emits last at 5 and is alive until
  // its clock reaches 10. A clear after the last emission ends it at once.
  return emitted_ && lastEmission_ > clearedAt_ && clock_ < lastEmission_ + startLifetime_;
}

float ParticleSystem::time() const {
  // Once emission ends the time stands still, though the clock runs on for the particles in
  // flight. A loop of 5 seconds at 12 gives 2.
  const double end = std::min(clock_, lastEmission_);
  if (looping_ && duration_ > 0.0f) return static_cast<float>(std::fmod(end, static_cast<double>(duration_)));
  return static_cast<float>(end);
}

void ParticleSystem::Advance(float frameDelta) {
  if (!AliveSelf() || frameDelta <= 0.0f) return;
  clock_ += frameDelta;
  if (!emitting_) return;
  if (!looping_ && clock_ >= duration_) {
    emitting_ = false;
    // The emission ends at the duration, not at the frame that overshot it, so frame length does
    // not stretch the effect's life.
    lastEmission_ = duration_;
    return;
  }
  lastEmission_ = clock_;
}

void ParticleSystem::OnActivated() {
  if (playOnWake_) PlaySelf();
}

void ParticleSystem::OnDeactivated() { StopSelf(ParticleStopBehavior::StopEmittingAndClear); }

void ParticleSystem::Tick() { Advance(Time::frameDelta()); }

void ParticleSystem::BindFields(TemplateFields& fields) {
  fields("duration", duration_);
  fields("looping", looping_);
  fields("startLifetime", startLifetime_);
  fields("playOnWake", playOnWake_);
}

}  // namespace engine
