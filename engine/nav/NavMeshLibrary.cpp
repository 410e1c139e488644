/*
 * Keeps one process-wide store of meshes by template name, with a separate shared pointer to the
 * active one. ForTemplate fills the store, Activate passes its result to SetActive, and
 * CalculatePath queries whichever mesh is active at that moment.
 */
#include "engine/nav/NavMeshLibrary.h"

#include <string>
#include <unordered_map>
#include <utility>

namespace engine {

namespace {

struct Library {
  std::unordered_map<std::string, std::shared_ptr<const NavMesh>> byTemplate;
  std::shared_ptr<const NavMesh> active;
};

Library& TheLibrary() {
  static Library library;
  return library;
}

}  // namespace

std::shared_ptr<const NavMesh> NavMeshLibrary::ForTemplate(std::string_view templateName, const FloorSource& floor,
                                                           const NavBuildSettings& settings) {
  auto& byTemplate = TheLibrary().byTemplate;
  const std::string key(templateName);
  // A stored nullptr counts as found, so a failed floor is not built again. The name alone is the
  // key: settings given on a later call change nothing until Reset.
  if (const auto it = byTemplate.find(key); it != byTemplate.end()) return it->second;
  std::shared_ptr<const NavMesh> mesh = NavMesh::Build(floor ? floor() : NavFloor{}, settings);
  byTemplate.emplace(key, mesh);
  return mesh;
}

void NavMeshLibrary::Activate(std::string_view templateName, const FloorSource& floor,
                              const NavBuildSettings& settings) {
  SetActive(ForTemplate(templateName, floor, settings));
}

void NavMeshLibrary::SetActive(std::shared_ptr<const NavMesh> mesh) { TheLibrary().active = std::move(mesh); }

// A borrowed pointer: do not hold it across SetActive or Reset, which may drop the last owner.
const NavMesh* NavMeshLibrary::Active() { return TheLibrary().active.get(); }

bool NavMeshLibrary::CalculatePath(Vec3 start, Vec3 end, std::vector<Vec3>& corners) {
  const NavMesh* mesh = Active();
  if (!mesh) {
    corners.clear();
    return false;
  }
  return mesh->CalculatePath(start, end, corners);
}

void NavMeshLibrary::Reset() {
  TheLibrary().byTemplate.clear();
  TheLibrary().active.reset();
}

}  // namespace engine
