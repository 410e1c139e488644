#pragma once
// The check of a park template against its park row: the points, counters, gate keeper, blocks, seats
// and idle points the view and its agents rely on. Each problem is one line naming the template and the
// object; a fatal one means the park cannot run and is refused.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "park/ProducerType.h"

namespace Tidewell {

// How many agents the park must make room for.
struct ParkCapacity {
  int cashiers = 0;
  int customers = 0;
};

struct ParkTemplateProblem {
  std::string line;
  bool fatal = true;
};

class ParkTemplateCheck {
 public:
  // The problems of the copy of a template whose root is root; none for a sound template.
  static std::vector<ParkTemplateProblem> Check(const engine::SceneObject& root, std::string_view templateName,
                                                const std::vector<ProducerType>& listedTypes, ParkCapacity capacity);
  // The first fatal problem, or empty.
  static std::string FirstFatal(const std::vector<ParkTemplateProblem>& problems);
};

}  // namespace Tidewell
