/*
 * Keeps all tweens in one static list that the factories fill through Add. Killing or completing a
 * tween only marks it dead; Tick removes the dead ones after its pass. A reference returned by a
 * factory therefore lasts at most until the Tick that finds its tween dead, or until Reset.
 */
#include "engine/tween/Tweens.h"

#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/tween/ValueTween.h"

namespace engine {
namespace {

std::vector<std::unique_ptr<Tween>>& All() {
  static std::vector<std::unique_ptr<Tween>> tweens;
  return tweens;
}

template <typename F>
void ForEachOf(const void* target, F&& action) {
  auto& tweens = All();
  // An action may complete a tween, whose completion action may add more. The fixed count leaves
  // those out, and indexing survives a reallocation of the list.
  const std::size_t count = tweens.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween& tween = *tweens[i];
    // Dead tweens stay listed until the next Tick, so they have to be skipped here.
    if (tween.IsAlive() && tween.target() == target) action(tween);
  }
}

}  // namespace

Tween& Tweens::To(const Trackable& target, float from, float to, float duration,
                  std::function<void(const float&)> setter) {
  return Add(std::make_unique<ValueTween<float>>(target, from, to, duration, std::move(setter)));
}

Tween& Tweens::To(const Trackable& target, Vec3 from, Vec3 to, float duration,
                  std::function<void(const Vec3&)> setter) {
  return Add(std::make_unique<ValueTween<Vec3>>(target, from, to, duration, std::move(setter)));
}

Tween& Tweens::Add(std::unique_ptr<Tween> tween) {
  // Taken before the move, which leaves the pointer null.
  Tween& added = *tween;
  All().push_back(std::move(tween));
  return added;
}

void Tweens::Tick() {
  auto& tweens = All();
  const float scaled = Time::frameDelta();
  const float unscaled = Time::realFrameDelta();
  const std::size_t count = tweens.size();
  for (std::size_t i = 0; i < count; ++i) tweens[i]->Advance(scaled, unscaled);
  // Erasing waits until the loop is over, because removing entries during it would shift the
  // indexes and could delete a tween while its own completion action runs.
  std::erase_if(tweens, [](const std::unique_ptr<Tween>& tween) { return !tween->IsAlive(); });
}

void Tweens::Kill(const void* target, bool complete) {
  ForEachOf(target, [complete](Tween& tween) { tween.Kill(complete); });
}

void Tweens::Pause(const void* target) {
  ForEachOf(target, [](Tween& tween) { tween.Pause(); });
}

void Tweens::Play(const void* target) {
  ForEachOf(target, [](Tween& tween) { tween.Play(); });
}

void Tweens::Rewind(const void* target) {
  ForEachOf(target, [](Tween& tween) { tween.Rewind(); });
}

std::size_t Tweens::CountOf(const void* target) {
  std::size_t n = 0;
  ForEachOf(target, [&n](Tween&) { ++n; });
  return n;
}

std::size_t Tweens::Count() {
  std::size_t n = 0;
  for (const auto& tween : All()) n += tween->IsAlive() ? 1 : 0;
  return n;
}

void Tweens::Reset() {
  // The tweens are destroyed when `old` goes out of scope, after the registry has been emptied.
  // Anything their destruction sets off that calls the registry then finds a valid, empty list.
  auto old = std::move(All());
  All().clear();
}

}  // namespace engine
