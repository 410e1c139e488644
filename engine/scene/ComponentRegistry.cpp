/*
 * Keeps one process-wide table of component types by name: both registration functions go through
 * Add, and Find reads the result.
 */
#include "engine/scene/ComponentRegistry.h"

#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Node-based, so a type's address holds while others are added.
std::unordered_map<std::string, ComponentType>& Types() {
  // Built on first use, so registrars running during static initialization find the map ready
  // whatever their order.
  static std::unordered_map<std::string, ComponentType> types;
  return types;
}

const ComponentType& Add(std::string name, ComponentType::Create create, ComponentType::Bind bind, bool permanent) {
  auto& types = Types();
  if (const auto found = types.find(name); found != types.end()) {
    // Only the factory is compared; a repeat with the same one keeps the first bind and permanent
    // flag too.
    if (found->second.create != create) {
      Log::Error("Component type " + name + " is registered twice; the first registration stays");
    }
    return found->second;
  }
  // Copies the name, because the next line moves it into the key.
  ComponentType type{name, create, bind, permanent};
  return types.emplace(std::move(name), std::move(type)).first->second;
}

}  // namespace

const ComponentType& ComponentRegistry::Register(std::string name, ComponentType::Create create,
                                                 ComponentType::Bind bind) {
  return Add(std::move(name), create, bind, false);
}

const ComponentType& ComponentRegistry::RegisterPermanent(std::string name, ComponentType::Create create,
                                                          ComponentType::Bind bind) {
  return Add(std::move(name), create, bind, true);
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
  const auto& types = Types();
  const auto found = types.find(std::string(name));
  return found == types.end() ? nullptr : &found->second;
}

// Pointers from Find to the erased types dangle afterwards; those to permanent types still hold.
void ComponentRegistry::Reset() { std::erase_if(Types(), [](const auto& entry) { return !entry.second.permanent; }); }

}  // namespace engine
