/*
 * Opens a JSON asset and passes its fields to the caller's binding function, reporting misfits
 * under the asset's path.
 */
#include "engine/scene/DataAsset.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"

namespace engine {

bool BindDataAsset(std::string_view path, const std::function<void(TemplateFields& fields)>& bind) {
  const auto json = Resources::LoadJson(path);
  if (!json) return false;
  const std::string where = "Data asset " + std::string(path);
  TemplateFields::Context context;
  context.where = where;
  context.report = true;
  TemplateFields fields(*json, context);
  bind(fields);
  // Has to follow bind, which decides which fields count as read.
  fields.ReportUnread();
  return true;
}

}  // namespace engine
