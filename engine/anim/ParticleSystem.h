#pragma once
// A particle effect on a scene object. Headless no particle is drawn: the system keeps only the times
// that decide what would be seen. Once played it emits for `duration` seconds (for ever when looping);
// every particle lives `startLifetime` seconds, so the system stays alive that long after the emission
// ends. Its clock is scaled game time: at time scale 0 it stands still.
//
// Play, Stop, Clear and IsAlive act on the child systems too unless told otherwise, as an effect is
// usually a root system with children.

#include "engine/core/EnumTable.h"
#include "engine/scene/Component.h"

namespace engine {

class TemplateFields;

// StopEmitting lets the particles in flight live out their lifetime; StopEmittingAndClear removes them.
TIDEWELL_ENUM(ParticleStopBehavior, int, StopEmitting, StopEmittingAndClear)

class ParticleSystem : public Component {
 public:
  float duration() const { return duration_; }
  bool looping() const { return looping_; }
  float startLifetime() const { return startLifetime_; }
  bool playOnWake() const { return playOnWake_; }
  void SetDuration(float duration) { duration_ = duration; }
  void SetLooping(bool looping) { looping_ = looping; }
  void SetStartLifetime(float lifetime) { startLifetime_ = lifetime; }

  // Starts emitting from time 0; a system that is emitting goes on undisturbed.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  // Removes the particles in flight; emission goes on.
  void Clear(bool withChildren = true);
  // Emitting or with particles in flight.
  bool IsAlive(bool withChildren = true) const;
  bool isEmitting() const { return emitting_; }
  bool isPlaying() const { return IsAlive(false); }
  bool isStopped() const { return !IsAlive(false); }
  // Seconds since Play on the system's clock, within the current loop when looping.
  float time() const;

  // Steps the system by a frame time (the frame loop calls it with the scaled frame time).
  void Advance(float frameDelta);

  // Template fields: "duration", "looping", "startLifetime", "playOnWake" (plays each time the system
  // becomes active and enabled, so a pooled effect plays again when it is taken; deactivating clears it).
  void BindFields(TemplateFields& fields);

 protected:
  void OnActivated() override;
  void OnDeactivated() override;
  void Tick() override;

 private:
  void PlaySelf();
  void StopSelf(ParticleStopBehavior behavior);
  void ClearSelf();
  bool AliveSelf() const;
  template <typename F>
  void ForEach(bool withChildren, F&& action);

  float duration_ = 5.0f;
  bool looping_ = true;
  float startLifetime_ = 5.0f;
  bool playOnWake_ = true;

  bool emitting_ = false;
  // The system's clock, the clock time of its last emission, and of its last clear.
  double clock_ = 0.0;
  double lastEmission_ = 0.0;
  double clearedAt_ = 0.0;
  bool emitted_ = false;
};

}  // namespace engine
