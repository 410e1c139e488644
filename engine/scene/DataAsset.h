#pragma once
// A data asset: a JSON object in "<path>.json" whose members are the fields of a plain class T, read by
// T's BindFields(TemplateFields&) as a component's are (references to scene objects aside). Fields that
// do not fit, and unknown fields, are reported with the asset's path; they keep their defaults.

#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/Resources.h"
#include "engine/scene/TemplateFields.h"

namespace engine {

// The asset, or null when there is no file at the path (nothing logged) or it is no JSON object (logged).
template <typename T>
std::unique_ptr<T> LoadDataAsset(std::string_view path) {
  const auto json = Resources::LoadJson(path);
  if (!json) return nullptr;
  auto asset = std::make_unique<T>();
  const std::string where = "Data asset " + std::string(path);
  TemplateFields::Context context;
  context.where = where;
  context.report = true;
  TemplateFields fields(*json, context);
  asset->BindFields(fields);
  fields.ReportUnread();
  return asset;
}

}  // namespace engine
