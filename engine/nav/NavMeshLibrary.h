#pragma once
// The navigation meshes of the park templates, each built once, and the mesh the walkers use now.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Vec3.h"
#include "engine/nav/NavFloor.h"
#include "engine/nav/NavMesh.h"

namespace engine {

class NavMeshLibrary {
 public:
  using FloorSource = std::function<NavFloor()>;

  // The template's mesh, built from its floor the first time the template is asked for; later calls
  // return the same mesh without reading the floor. A failed build is remembered too (nullptr).
  static std::shared_ptr<const NavMesh> ForTemplate(std::string_view templateName, const FloorSource& floor,
                                                    const NavBuildSettings& settings = {});
  // Builds (once) and makes the template's mesh the active one.
  static void Activate(std::string_view templateName, const FloorSource& floor,
                       const NavBuildSettings& settings = {});
  static void SetActive(std::shared_ptr<const NavMesh> mesh);
  static const NavMesh* Active();

  // A path over the active mesh; false, with no corners, when there is none or no mesh is active.
  static bool CalculatePath(Vec3 start, Vec3 end, std::vector<Vec3>& corners);

  // Forgets every mesh; for tests.
  static void Reset();
};

}  // namespace engine
