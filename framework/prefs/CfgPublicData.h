#pragma once
// The names of every named preference key created so far, in creation order.

#include <string>
#include <string_view>
#include <vector>

namespace Pebblekit {

class CfgPublicData {
 public:
  static std::vector<std::string> mCfgKeys;

  static bool Contains(std::string_view key);
  // Removes the first occurrence of the name.
  static void Remove(std::string_view key);
  // Forgets every name; for test isolation.
  static void Reset();
};

}  // namespace Pebblekit
