/*
 * Times path queries on a finished navigation mesh and, separately, the building of such a mesh.
 * Both start from the same floor, and the query benchmark fetches its mesh before the timed loop,
 * so building does not count towards a query.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/nav/NavMesh.h"

namespace {

// A 50 m x 50 m park floor with ten blocks standing on it in two staggered rows.
engine::NavFloor ParkFloor() {
  engine::NavFloor floor;
  floor.AddRect(0, 0, 50, 50, 0);
  for (int i = 0; i < 5; ++i) {
    // The first row is centred at x = 5, 15, up to 45; the second is shifted by 5, to 10, 20, up
    // to 50.
    const float x = 5.0f + 10.0f * static_cast<float>(i);
    floor.AddObstacle({x, 1.0f, 17.0f}, {6.0f, 2.0f, 4.0f});
    floor.AddObstacle({x + 5.0f, 1.0f, 33.0f}, {6.0f, 2.0f, 4.0f});
  }
  return floor;
}

const engine::NavMesh& ParkMesh() {
  // Built on the first call and kept for later ones.
  static const std::unique_ptr<engine::NavMesh> mesh = engine::NavMesh::Build(ParkFloor());
  return *mesh;
}

// Visitor-like trips: gate to seats, seat to seat, across the whole park.
constexpr std::array<std::array<engine::Vec3, 2>, 4> kTrips = {{
    {{{25, 0, 1}, {25, 0, 49}}},
    {{{1, 0, 1}, {49, 0, 49}}},
    {{{49, 0, 2}, {3, 0, 40}}},
    {{{10, 0, 25}, {40, 0, 45}}},
}};

void BM_NavPathQuery(benchmark::State& state) {
  const engine::NavMesh& mesh = ParkMesh();
  // Reused by all queries, so its storage can be kept between them.
  std::vector<engine::Vec3> corners;
  std::size_t i = 0;
  for (auto _ : state) {
    if (!mesh.CalculatePath(kTrips[i][0], kTrips[i][1], corners)) {
      state.SkipWithError("a park trip found no path");
      break;
    }
    benchmark::DoNotOptimize(corners.data());
    i = (i + 1) % kTrips.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NavPathQuery);

void BM_NavMeshBuild(benchmark::State& state) {
  const engine::NavFloor floor = ParkFloor();
  // Each mesh is a temporary, so freeing it is timed too.
  for (auto _ : state) benchmark::DoNotOptimize(engine::NavMesh::Build(floor));
}
BENCHMARK(BM_NavMeshBuild)->Unit(benchmark::kMillisecond);

}  // namespace
