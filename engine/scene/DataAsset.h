#pragma once
// A data asset: a JSON object in "<path>.json" whose members are the fields of a plain class T, read by
// T's BindFields(TemplateFields&) as a component's are (references to scene objects aside). Fields that
// do not fit, and unknown fields, are reported with the asset's path; they keep their defaults.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/TemplateFields.h"

namespace engine {

// Reads the asset at the path with `bind`; false when there is no file there (nothing logged) or it is
// no JSON object (logged).
bool BindDataAsset(std::string_view path, const std::function<void(TemplateFields& fields)>& bind);

// The asset, or null when there is no file at the path (nothing logged) or it is no JSON object (logged).
template <typename T>
std::unique_ptr<T> LoadDataAsset(std::string_view path) {
  auto asset = std::make_unique<T>();
  if (!BindDataAsset(path, [&asset](TemplateFields& fields) { asset->BindFields(fields); })) return nullptr;
  return asset;
}

}  // namespace engine
