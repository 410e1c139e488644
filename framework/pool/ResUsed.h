#pragma once
// The data asset "ResUsed" at the resource root: the window templates and the effect templates that
// start-up registers, by resource path.

#include <memory>
#include <vector>

#include "engine/scene/Template.h"

namespace engine {
class TemplateFields;
}

class ResUsed {
 public:
  static constexpr const char* ASSET_PATH = "ResUsed";

  std::vector<std::shared_ptr<const engine::Template>> mUIPrefabs;
  std::vector<std::shared_ptr<const engine::Template>> mParticles;

  // The asset, loaded on first use. While it is missing (or no JSON object) every read tries again and
  // gives empty lists; the first such read logs an error.
  static const ResUsed& Instance();
  // Forgets the loaded asset; for tests.
  static void Reset();

  void BindFields(engine::TemplateFields& fields);

 private:
  static inline std::unique_ptr<ResUsed> _default;
  static inline bool _missingReported = false;
};
