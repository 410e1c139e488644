#pragma once
// A temporary assets root for one test: files are written below it and the resources re-indexed.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/resources/Resources.h"

namespace testsupport {

class AssetRoot {
 public:
  explicit AssetRoot(std::string_view tag)
      : root_(std::filesystem::temp_directory_path() /
              ("tidewell-assets-" + std::string(tag) + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    engine::Resources::SetRoot(root_);
  }
  ~AssetRoot() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  AssetRoot(const AssetRoot&) = delete;
  AssetRoot& operator=(const AssetRoot&) = delete;

  // Writes the file (relative path with extension) and re-indexes the root.
  void Write(std::string_view relative, std::string_view content) {
    const std::filesystem::path file = root_ / std::string(relative);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    engine::Resources::SetRoot(root_);
  }

  const std::filesystem::path& path() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace testsupport
