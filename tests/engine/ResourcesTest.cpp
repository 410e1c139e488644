#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace fs = std::filesystem;

TEST(Resources, LoadsTextIgnoringCaseAndStripsBom) {
  const fs::path root = fs::temp_directory_path() / ("tidewell-res-" + std::to_string(::getpid()));
  fs::create_directories(root / "Refdata");
  std::ofstream(root / "Refdata" / "Factory.txt", std::ios::binary) << "\xEF\xBB\xBFhello";
  engine::Resources::SetRoot(root);
  EXPECT_EQ(engine::Resources::LoadText("refdata/factory"), "hello");
  EXPECT_EQ(engine::Resources::LoadText("Refdata/Factory"), "hello");

  engine::LogCapture log;
  EXPECT_EQ(engine::Resources::LoadText("Refdata/Missing"), std::nullopt);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Refdata/Missing"));
  fs::remove_all(root);
}
