/*
 * Drives two audio sources, one holding the current music clip and one for overlapping one-shot
 * effects. Waking creates both through MakeSource; the later calls look them up through references
 * and do nothing if a source is gone. Effects also pass a cooldown kept per path in playRecord.
 */
#include "framework/sound/SoundMgr.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"

namespace Pebblekit {
namespace {

const engine::ComponentRegistrar<SoundMgr> registerSoundMgr;

}  // namespace

void SoundMgr::BindFields(engine::TemplateFields& fields) { fields("playCD", playCD); }

void SoundMgr::InitSingleton() {
  bgSource = &MakeSource("musicBg", true);
  soundSource = &MakeSource("soundGo", false);
}

engine::AudioSource& SoundMgr::MakeSource(const char* childName, bool loop) {
  engine::SceneObject& child = engine::SceneObject::Create(childName, &sceneObject());
  auto* source = child.GetComponent<engine::AudioSource>();
  // A source already on the child is reused, so one is added only when none exists.
  if (!source) source = &child.AddComponent<engine::AudioSource>();
  source->SetLoop(loop);
  return *source;
}

void SoundMgr::Init(float cd) {
  if (cd != 0.0f) playCD = cd;
}

void SoundMgr::PlayMusic(std::string_view name) {
  auto clip = engine::AudioClip::Load(name);
  engine::AudioSource* source = bgSource.Get();
  if (!clip || !source) return;
  source->SetClip(std::move(clip));
  source->Play();
}

float SoundMgr::GetMusicLength() const {
  const engine::AudioSource* source = bgSource.Get();
  return source && source->clip() ? source->clip()->length() : 0.0f;
}

void SoundMgr::PlaySound(std::string_view name) {
  const float now = static_cast<float>(engine::Time::elapsed());
  const std::string key(name);
  // With playCD 0.1 and a last pass at 2.00, a request at 2.05 is dropped and one at 2.12 plays.
  // Dropped requests leave the record alone, so frequent calls cannot extend the wait.
  if (const auto last = playRecord.find(key); last != playRecord.end() && now - last->second < playCD) return;
  playRecord[key] = now;
  const auto clip = engine::AudioClip::Load(name);
  if (engine::AudioSource* source = soundSource.Get(); clip && source) source->PlayOneShot(clip);
}

void SoundMgr::SetMusicVol(float vol, bool close) {
  // The volume is not remembered while closed; opening again needs the wanted vol passed in.
  if (engine::AudioSource* source = bgSource.Get()) source->SetVolume(close ? 0.0f : vol);
}

void SoundMgr::SetSoundVo(float vol, bool close) {
  if (engine::AudioSource* source = soundSource.Get()) source->SetVolume(close ? 0.0f : vol);
}

}  // namespace Pebblekit
