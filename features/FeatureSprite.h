#pragma once
// A table row's sprite: the name under the project's "RefTextures/" folder, through the data manager.

#include <string_view>

#include "engine/resources/Sprite.h"
#include "shell/DataMgr.h"

inline const engine::Sprite* FeatureSprite(std::string_view iconStr) {
  const DataMgr* dataMgr = DataMgr::Instance();
  return dataMgr ? dataMgr->ProjectRefTexture(iconStr) : nullptr;
}
