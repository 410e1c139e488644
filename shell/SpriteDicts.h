#pragma once
// The launcher's icon maps, filled in the scene: task kinds and attraction block types to sprites.
// In a template each is a JSON object from member name to sprite path.

#include "engine/core/OrderedMap.h"
#include "engine/resources/Sprite.h"
#include "park/ProducerType.h"
#include "park/TaskType.h"

using TaskType2SpriteDict = engine::OrderedMap<Tidewell::TaskType, const engine::Sprite*>;

namespace Tidewell {

using ProduceType2SpriteDict = engine::OrderedMap<ProducerType, const engine::Sprite*>;

}  // namespace Tidewell
