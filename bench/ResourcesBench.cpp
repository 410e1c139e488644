/*
 * Times how long SetRoot takes to index a generated folder tree, by setting the same root again in
 * each iteration. The tree is a function-local static, so its files are written before the timed
 * loop and reused if the benchmark function is called again.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace fs = std::filesystem;

namespace {

// An assets tree of 3,000 small files in 30 folders of two levels, made once for the process and
// removed when it ends.
struct AssetsTree {
  fs::path root = fs::temp_directory_path() / ("tidewell-bench-resources-" + std::to_string(::getpid()));
  AssetsTree() {
    for (int f = 0; f < 30; ++f) {
      // Ten folders share an area: folder 12 goes to Area1, as 12 / 10 = 1.
      const fs::path folder = root / ("Area" + std::to_string(f / 10)) / ("Folder" + std::to_string(f));
      fs::create_directories(folder);
      for (int i = 0; i < 100; ++i) std::ofstream(folder / ("Item" + std::to_string(i) + ".txt")) << i;
    }
  }
  ~AssetsTree() { fs::remove_all(root); }
};

void BM_IndexAssetsRootOf3000Files(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  static const AssetsTree tree;
  const fs::path& root = tree.root;
  for (auto _ : state) engine::Resources::SetRoot(root);
  // Asks in lower case for Area1/Folder12/Item7.txt, so the lookup must also ignore case to pass.
  if (!engine::Resources::Find("area1/folder12/item7", ".txt")) state.SkipWithError("a file is missing from the index");
}
BENCHMARK(BM_IndexAssetsRootOf3000Files)->Unit(benchmark::kMillisecond);

}  // namespace
