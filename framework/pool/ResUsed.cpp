/*
 * Loads the template lists lazily and keeps them in _default until Reset.
 */
#include "framework/pool/ResUsed.h"

#include "engine/core/Log.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/TemplateFields.h"

const ResUsed& ResUsed::Instance() {
  if (!_default) {
    _default = engine::LoadDataAsset<ResUsed>(ASSET_PATH);
    if (!_default) {
      if (!_missingReported) {
        engine::Log::Error("ResUsed asset not found at the resource root; no window or effect templates are listed");
        _missingReported = true;
      }
      static const ResUsed empty;
      return empty;
    }
  }
  return *_default;
}

void ResUsed::Reset() {
  _default.reset();
  _missingReported = false;
}

void ResUsed::BindFields(engine::TemplateFields& fields) {
  fields("mUIPrefabs", mUIPrefabs);
  fields("mParticles", mParticles);
}
