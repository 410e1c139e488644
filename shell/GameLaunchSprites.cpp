/*
 * Looks up the icons of task kinds and block types, with one template serving both maps.
 */
#include "shell/GameLaunch.h"

namespace Tidewell {
namespace {

template <typename K>
const engine::Sprite* SpriteOf(const engine::OrderedMap<K, const engine::Sprite*>& dict, K key,
                               const engine::Sprite* fallback) {
  // Only a missing key takes the fallback: a key mapped to null returns null, not mDefaultSprite.
  const engine::Sprite* const* found = dict.Find(key);
  return found ? *found : fallback;
}

}  // namespace

const engine::Sprite* GameLaunch::SpriteOfTaskType(TaskType taskType) const {
  return SpriteOf(mTaskType2SpriteDict, taskType, mDefaultSprite);
}

const engine::Sprite* GameLaunch::SpriteOfProduceType(ProducerType producerType) const {
  return SpriteOf(mProduceType2SpriteDict, producerType, mDefaultSprite);
}

}  // namespace Tidewell
