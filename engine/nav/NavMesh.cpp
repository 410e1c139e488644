/*
 * Builds a walkable mesh from a floor with Recast and answers path queries on it with Detour.
 * Build turns triangles into a voxel heightfield, then regions, contours and polygons, and packs
 * these into a single Detour tile; a failing step logs its reason and returns null. CalculatePath
 * snaps both ends to the mesh, finds the chain of polygons between them and reduces it to corner
 * points. The query object and its result buffers are shared by all calls on one NavMesh, so
 * although CalculatePath is const, two calls must not run at the same time.
 */
#include "engine/nav/NavMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kMaxPathPolys = 1024;
constexpr int kMaxCorners = 1024;
// Size of the search's node pool. A search that runs out of nodes ends in a partial path, which
// CalculatePath rejects.
constexpr int kMaxQueryNodes = 4096;
constexpr int kMaxVertsPerPoly = 6;
// Detour's default filter passes only polygons with at least one flag set, so each polygon needs
// this bit to be found at all.
constexpr unsigned short kWalkFlag = 1;

// Recast's build messages: only its errors matter to us.
class RecastLog : public rcContext {
 public:
  // Logging stays on and timing is off, as nothing here reads the timers.
  RecastLog() : rcContext(true) { enableTimer(false); }

 protected:
  void doLog(const rcLogCategory category, const char* msg, const int len) override {
    if (category == RC_LOG_ERROR) Log::Error("NavMesh build: " + std::string(msg, static_cast<std::size_t>(len)));
  }
};

// Takes the library's free function as a template argument, so Build can return early at any step
// and still release each Recast or Detour object with its matching call.
template <typename T, void (*Free)(T*)>
struct Freer {
  void operator()(T* p) const { Free(p); }
};
using HeightfieldPtr = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactPtr = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourPtr = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMeshPtr = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using DetailPtr = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;
using DetourMeshPtr = std::unique_ptr<dtNavMesh, Freer<dtNavMesh, dtFreeNavMesh>>;
using QueryPtr = std::unique_ptr<dtNavMeshQuery, Freer<dtNavMeshQuery, dtFreeNavMeshQuery>>;

// Floors may come with either winding, so the slope test looks at the normal's height both ways.
std::vector<unsigned char> WalkableAreas(const NavFloor& floor, float maxSlopeDegrees) {
  const std::vector<float>& v = floor.Vertices();
  const std::vector<int>& tris = floor.Triangles();
  // The height of a unit normal is the cosine of the slope. A limit of 45 degrees gives 0.707, so
  // a 60 degree slope, at 0.5, is left out.
  const float minUp = std::cos(maxSlopeDegrees * std::numbers::pi_v<float> / 180.0f);
  std::vector<unsigned char> areas(tris.size() / 3, RC_NULL_AREA);
  for (std::size_t t = 0; t < areas.size(); ++t) {
    const float* a = &v[static_cast<std::size_t>(tris[t * 3]) * 3];
    const float* b = &v[static_cast<std::size_t>(tris[t * 3 + 1]) * 3];
    const float* c = &v[static_cast<std::size_t>(tris[t * 3 + 2]) * 3];
    float e0[3], e1[3], n[3];
    rcVsub(e0, b, a);
    rcVsub(e1, c, a);
    rcVcross(n, e0, e1);
    const float length = std::sqrt(rcVdot(n, n));
    // The length test keeps triangles of no area out of the division; they stay unwalkable.
    if (length > 0.0f && std::fabs(n[1]) / length > minUp) areas[t] = RC_WALKABLE_AREA;
  }
  return areas;
}

std::unique_ptr<NavMesh> Fail(const std::string& why) {
  Log::Error("NavMesh build failed: " + why);
  return nullptr;
}

}  // namespace

// The query points into the mesh, so it is declared after it and destroyed before it. The path and
// corners arrays are scratch space for CalculatePath, overwritten by each call that gets that far.
struct NavMesh::Detour {
  DetourMeshPtr mesh;
  QueryPtr query;
  dtQueryFilter filter;
  std::array<float, 3> halfExtents{};
  int polygonCount = 0;
  std::array<dtPolyRef, kMaxPathPolys> path{};
  std::array<float, kMaxCorners * 3> corners{};
};

NavMesh::NavMesh(std::unique_ptr<Detour> detour) : detour_(std::move(detour)) {}
// Defined here because unique_ptr needs the complete Detour type to delete it.
NavMesh::~NavMesh() = default;

int NavMesh::PolygonCount() const { return detour_->polygonCount; }

std::unique_ptr<NavMesh> NavMesh::Build(const NavFloor& floor, const NavBuildSettings& s) {
  if (floor.Empty()) return Fail("the floor has no triangles");
  // Written as !(x > 0) so that a NaN size or height is turned away too.
  if (!(s.cellSize > 0.0f) || !(s.cellHeight > 0.0f) || !(s.agentHeight > 0.0f) || s.agentRadius < 0.0f ||
      s.agentMaxClimb < 0.0f) {
    return Fail("cell sizes and agent height must be positive");
  }
  RecastLog ctx;
  const float* verts = floor.Vertices().data();
  const int vertexCount = static_cast<int>(floor.Vertices().size() / 3);
  const int* tris = floor.Triangles().data();
  const int triangleCount = static_cast<int>(floor.Triangles().size() / 3);

  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  // Recast wants whole cells, and the rounding always favours the stricter side: height and radius
  // up, climb down. With ch 0.3, a height of 2 becomes 7 cells and a climb of 0.5 becomes 1.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  // Converts 12 world units to cells: 48 at a cell size of 0.25.
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Areas are counted in cells, so their world size changes with cellSize. Isolated patches below
  // 64 cells are dropped, and regions below 400 are merged into a neighbour where possible.
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = kMaxVertsPerPoly;
  cfg.detailSampleDist = cfg.cs * 6.0f;
  cfg.detailSampleMaxError = cfg.ch;
  rcCalcBounds(verts, vertexCount, cfg.bmin, cfg.bmax);
  // Needs the bounds from the call before. A floor less than half a cell wide rounds to a grid
  // size of 0 and fails the next test.
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  if (cfg.width <= 0 || cfg.height <= 0) return Fail("the floor has no extent");
  const std::vector<unsigned char> areas = WalkableAreas(floor, s.agentMaxSlope);
  if (std::find(areas.begin(), areas.end(), RC_WALKABLE_AREA) == areas.end()) {
    return Fail("no floor triangle is flat enough to walk on");
  }
  HeightfieldPtr solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    return Fail("no heightfield");
  }
  if (!rcRasterizeTriangles(&ctx, verts, vertexCount, tris, areas.data(), triangleCount, *solid, cfg.walkableClimb)) {
    return Fail("rasterising the floor");
  }
  // This filter can make low steps walkable again, so it runs before the two that take walkability
  // away from ledges and from places without headroom.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  CompactPtr compact(rcAllocCompactHeightfield());
  if (!compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact)) {
    return Fail("compacting the heightfield");
  }
  // The compact form holds all that the later steps need, so the larger voxel data is released
  // early.
  solid.reset();
  // Obstacles are cut out before the erosion so that walkers keep their radius away from them too; the
  // cut starts a climb below the box so that a box resting on the floor always covers it.
  for (const NavBox& box : floor.Obstacles()) {
    const float bmin[3] = {box.min.x, box.min.y - s.agentMaxClimb, box.min.z};
    const float bmax[3] = {box.max.x, box.max.y, box.max.z};
    rcMarkBoxArea(&ctx, bmin, bmax, RC_NULL_AREA, *compact);
  }
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact)) return Fail("eroding the walkable area");
  // Regions are grown from the distance field, and the field must measure the area as it is after
  // the erosion.
  if (!rcBuildDistanceField(&ctx, *compact)) return Fail("distance field");
  // The 0 is the border size: the mesh is a single tile with no neighbours to join.
  if (!rcBuildRegions(&ctx, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return Fail("regions");

  ContourPtr contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&ctx, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
    return Fail("contours");
  }
  PolyMeshPtr polys(rcAllocPolyMesh());
  if (!polys || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys)) return Fail("polygon mesh");
  // Happens, for example, when the floor is so narrow that eroding the agent radius from both
  // sides leaves nothing.
  if (polys->npolys == 0) return Fail("the floor gives no walkable surface");
  DetailPtr detail(rcAllocPolyMeshDetail());
  if (!detail ||
      !rcBuildPolyMeshDetail(&ctx, *polys, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail)) {
    return Fail("detail mesh");
  }
  for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = kWalkFlag;

  // The pointers refer to arrays owned by polys and detail, which must live until
  // dtCreateNavMeshData has copied them into its own block.
  dtNavMeshCreateParams params{};
  params.verts = polys->verts;
  params.vertCount = polys->nverts;
  params.polys = polys->polys;
  params.polyAreas = polys->areas;
  params.polyFlags = polys->flags;
  params.polyCount = polys->npolys;
  params.nvp = polys->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // Detour takes the agent's sizes in world units, so these come from the settings and not from
  // the cell counts in cfg.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentMaxClimb;
  rcVcopy(params.bmin, polys->bmin);
  rcVcopy(params.bmax, polys->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) return Fail("Detour mesh data");

  auto detour = std::make_unique<Detour>();
  detour->mesh.reset(dtAllocNavMesh());
  if (!detour->mesh) {
    // No mesh has taken the block yet, so it has to be freed by hand here.
    dtFree(data);
    return Fail("no Detour mesh");
  }
  // From here the mesh owns the data, also when init fails.
  if (dtStatusFailed(detour->mesh->init(data, dataSize, DT_TILE_FREE_DATA))) return Fail("Detour mesh init");
  detour->query.reset(dtAllocNavMeshQuery());
  if (!detour->query || dtStatusFailed(detour->query->init(detour->mesh.get(), kMaxQueryNodes))) {
    return Fail("Detour query init");
  }
  // Half the size of the search box around a path end: the snap distance sideways, the agent
  // height up and down.
  detour->halfExtents = {s.querySnapDistance, s.agentHeight, s.querySnapDistance};
  detour->polygonCount = polys->npolys;
  return std::make_unique<NavMesh>(std::move(detour));
}

// Corners are cleared first, so a false result leaves them empty. On success the first and last
// corners are the snapped positions on the mesh, not the points passed in.
bool NavMesh::CalculatePath(Vec3 start, Vec3 end, std::vector<Vec3>& corners) const {
  corners.clear();
  Detour& d = *detour_;
  const float startPos[3] = {start.x, start.y, start.z};
  const float endPos[3] = {end.x, end.y, end.z};
  dtPolyRef startRef = 0;
  dtPolyRef endRef = 0;
  float startOnMesh[3];
  float endOnMesh[3];
  // A search that finds nothing inside the box still reports success, with a reference of 0, so
  // both are tested.
  if (dtStatusFailed(d.query->findNearestPoly(startPos, d.halfExtents.data(), &d.filter, &startRef, startOnMesh)) ||
      startRef == 0) {
    return false;
  }
  if (dtStatusFailed(d.query->findNearestPoly(endPos, d.halfExtents.data(), &d.filter, &endRef, endOnMesh)) ||
      endRef == 0) {
    return false;
  }
  int polyCount = 0;
  // The chain holds at most kMaxPathPolys polygons. A longer one is cut off before the target, and
  // the comparison of its last polygon with endRef catches that.
  const dtStatus found =
      d.query->findPath(startRef, endRef, startOnMesh, endOnMesh, &d.filter, d.path.data(), &polyCount, kMaxPathPolys);
  // A partial path ends somewhere short of the target: for a walker that is no path at all.
  if (dtStatusFailed(found) || dtStatusDetail(found, DT_PARTIAL_RESULT) || polyCount == 0 ||
      d.path[static_cast<std::size_t>(polyCount - 1)] != endRef) {
    return false;
  }
  int cornerCount = 0;
  // The two null arguments decline the per-corner flags and polygon references; only positions are
  // used.
  const dtStatus straight = d.query->findStraightPath(startOnMesh, endOnMesh, d.path.data(), polyCount,
                                                      d.corners.data(), nullptr, nullptr, &cornerCount, kMaxCorners);
  // Too many corners counts as no path, so a walker never gets a route that stops partway.
  if (dtStatusFailed(straight) || dtStatusDetail(straight, DT_BUFFER_TOO_SMALL)) return false;
  corners.reserve(static_cast<std::size_t>(cornerCount));
  for (int i = 0; i < cornerCount; ++i) {
    const float* c = &d.corners[static_cast<std::size_t>(i) * 3];
    corners.push_back({c[0], c[1], c[2]});
  }
  return true;
}

}  // namespace engine
