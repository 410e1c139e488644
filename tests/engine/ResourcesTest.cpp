/*
 * Builds small asset trees in the temp folder, points the static Resources root at them and checks
 * text lookup and listing. The root is shared state, so SetRoot has to come before the lookups
 * that depend on it, and the files are written before SetRoot.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace fs = std::filesystem;

TEST(Resources, LoadsTextIgnoringCaseAndStripsBom) {
  const fs::path root = fs::temp_directory_path() / ("tidewell-res-" + std::to_string(::getpid()));
  fs::create_directories(root / "Refdata");
  // The three bytes before "hello" are the UTF-8 byte order mark. The temporary stream closes at
  // the end of this statement, so the text is on disk before the lookup.
  std::ofstream(root / "Refdata" / "Factory.txt", std::ios::binary) << "\xEF\xBB\xBFhello";
  engine::Resources::SetRoot(root);
  EXPECT_EQ(engine::Resources::LoadText("refdata/factory"), "hello");
  EXPECT_EQ(engine::Resources::LoadText("Refdata/Factory"), "hello");

  engine::LogCapture log;
  EXPECT_EQ(engine::Resources::LoadText("Refdata/Missing"), std::nullopt);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Refdata/Missing"));
  fs::remove_all(root);
}

// Files are named by their place below the root as given, whatever the root's spelling; a file that is a
// link keeps its own name, not its target's.
TEST(Resources, IndexesFilesByTheirPlaceBelowTheRoot) {
  const fs::path base = fs::temp_directory_path() / ("tidewell-res-names-" + std::to_string(::getpid()));
  const fs::path root = base / "Assets";
  fs::create_directories(root / "Refdata" / "Sub");
  fs::create_directories(base / "Elsewhere");
  std::ofstream(root / "Refdata" / "Sub" / "Deep.txt") << "deep";
  std::ofstream(base / "Elsewhere" / "Real.txt") << "linked";
  fs::create_symlink(base / "Elsewhere" / "Real.txt", root / "Refdata" / "Alias.txt");

  // The same folder as given, with a trailing separator, and through ".." and ".". Paths cut by
  // the length of an unnormalised root would come out wrong for the last two.
  for (const fs::path& spelling : {root, root / "", base / "Elsewhere" / ".." / "Assets" / "."}) {
    SCOPED_TRACE(spelling.string());
    engine::Resources::SetRoot(spelling);
    EXPECT_EQ(engine::Resources::LoadText("Refdata/Sub/Deep"), "deep");
    EXPECT_EQ(engine::Resources::LoadText("refdata/alias"), "linked");
    EXPECT_EQ(engine::Resources::PathsWithExtension(".txt"), (std::vector<std::string>{"Refdata/Alias", "Refdata/Sub/Deep"}));
  }
  fs::remove_all(base);
}
