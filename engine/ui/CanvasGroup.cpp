/*
 * Tells whether a UI object may be used or hit, and how opaque it is, by climbing from it to the
 * root and combining the enabled groups on the way. The three queries share that climb, which
 * stops at the first group to fail its test.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"

namespace engine {
namespace {

const ComponentRegistrar<CanvasGroup> registerCanvasGroup;

template <typename F>
bool AllGroups(const SceneObject& object, F&& test) {
  for (const SceneObject* o = &object; o; o = o->parent()) {
    const CanvasGroup* group = o->GetComponent<CanvasGroup>();
    if (group && group->enabled() && !test(*group)) return false;
  }
  return true;
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

void CanvasGroup::BindFields(TemplateFields& fields) {
  fields("alpha", alpha_);
  // The binding can write the field directly, past the clamp in SetAlpha.
  alpha_ = std::clamp(alpha_, 0.0f, 1.0f);
  fields("interactable", interactable_);
  fields("blocksRaycasts", blocksRaycasts_);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
  return AllGroups(object, [](const CanvasGroup& g) { return g.interactable(); });
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
  return AllGroups(object, [](const CanvasGroup& g) { return g.blocksRaycasts(); });
}

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
  float alpha = 1.0f;
  // The test passes each time, so the climb reaches the root: two groups at 0.5 give 0.25.
  AllGroups(object, [&alpha](const CanvasGroup& g) {
    alpha *= g.alpha();
    return true;
  });
  return alpha;
}

}  // namespace engine
