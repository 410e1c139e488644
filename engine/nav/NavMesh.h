#pragma once
// A navigation mesh built with Recast from a walkable floor, and paths over it as corner lists (Detour).
//
// Building is slow (tens of milliseconds) and done once per park template; a path query reuses the
// mesh's own buffers and allocates nothing but the caller's corner list growth.

#include <memory>
#include <vector>

#include "engine/math/Vec3.h"
#include "engine/nav/NavFloor.h"

namespace engine {

struct NavBuildSettings {
  // Voxel size across and up, in metres.
  float cellSize = 0.1f;
  float cellHeight = 0.05f;
  // The walking agent: the mesh keeps agentRadius away from walls and obstacles.
  float agentRadius = 0.25f;
  float agentHeight = 1.8f;
  float agentMaxClimb = 0.3f;
  float agentMaxSlope = 45.0f;
  // How far across a query point may lie off the mesh and still be taken onto it.
  float querySnapDistance = 1.0f;
};

class NavMesh {
  struct Detour;

 public:
  // The mesh of the floor; nullptr, with an error line, when the floor gives no walkable surface.
  static std::unique_ptr<NavMesh> Build(const NavFloor& floor, const NavBuildSettings& settings = {});

  // Made by Build only: nothing outside can name what it takes.
  explicit NavMesh(std::unique_ptr<Detour> detour);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // The corners of the shortest path over all areas, from start to end, both taken onto the mesh (which
  // lies up to about a cell height above the floor it was built from). False, with no corners, when
  // either point is more than querySnapDistance off the mesh or no complete path joins them.
  bool CalculatePath(Vec3 start, Vec3 end, std::vector<Vec3>& corners) const;

  int PolygonCount() const;

 private:
  std::unique_ptr<Detour> detour_;
};

}  // namespace engine
