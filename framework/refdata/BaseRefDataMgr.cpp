/*
 * Fetches table text and runs table loads, turning failures into log entries.
 */
#include "framework/refdata/BaseRefDataMgr.h"

#include <exception>

#include "engine/resources/Resources.h"

void BaseRefDataMgr::Load_RefData(std::string_view filePath,
                                  const std::function<void(const std::optional<TextResource>&)>& callback) {
  std::optional<TextResource> resource;
  if (const auto file = engine::Resources::Find(filePath, ".txt")) {
    // A file that is found but yields no text leaves resource empty, so both failures share the
    // error below.
    if (auto text = engine::Resources::LoadText(filePath)) resource = TextResource{file->stem().string(), *text};
  }
  if (!resource) engine::Log::Error("Failed Load_RefData from " + std::string(filePath));
  // Called even without a resource, so the callback must handle an empty optional.
  callback(resource);
}

void BaseRefDataMgr::RunLoad(std::string_view path, const std::function<void()>& load) {
  try {
    load();
  } catch (const std::exception& failure) {
    engine::Log::Error("LoadTable " + std::string(path) + " failed: " + failure.what());
  }
}
