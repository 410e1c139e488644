/*
 * Orders two version strings by splitting off the beta number, then comparing the dotted numbers
 * from left to right. The beta number decides only when the texts before it are identical.
 */
#include "sdk/analytics/Tracking.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Culture.h"

namespace {

constexpr std::string_view kBeta = "-beta";

struct SplitVersion {
  std::string_view version;
  std::optional<int> beta;
};

SplitVersion SplitBeta(std::string_view text) {
  const auto at = text.find(kBeta);
  if (at == std::string_view::npos) return {text, std::nullopt};
  // "1.2-beta3" gives "1.2" and 3; a bare "-beta" or an unreadable number gives beta 0, which
  // still differs from no beta.
  return {text.substr(0, at), engine::Culture::ParseInt(text.substr(at + kBeta.size())).value_or(0)};
}

std::vector<int> Pieces(std::string_view version) {
  std::vector<int> pieces;
  std::size_t start = 0;
  while (true) {
    const auto dot = version.find('.', start);
    // At the last piece dot is npos, and substr cuts the oversized length to the end of the text.
    // An empty or non-numeric piece counts as 0.
    pieces.push_back(engine::Culture::ParseInt(version.substr(start, dot - start)).value_or(0));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return pieces;
}

}  // namespace

int Tracking::CompareVersions(std::string_view versionA, std::string_view versionB) {
  if (versionA == versionB) return 0;
  const SplitVersion a = SplitBeta(versionA);
  const SplitVersion b = SplitBeta(versionB);
  if (a.version == b.version) {
    if (a.beta && !b.beta) return -1;
    if (!a.beta && b.beta) return 1;
    if (a.beta && b.beta && *a.beta != *b.beta) return *a.beta < *b.beta ? -1 : 1;
  }
  const std::vector<int> pa = Pieces(a.version);
  const std::vector<int> pb = Pieces(b.version);
  for (std::size_t i = 0; i < std::max(pa.size(), pb.size()); ++i) {
    // Missing pieces count as 0, so "1.2" equals "1.2.0"; comparing numbers puts "1.10" above
    // "1.9".
    const int x = i < pa.size() ? pa[i] : 0;
    const int y = i < pb.size() ? pb[i] : 0;
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}
