/*
 * Works out the combined effect of the fade groups around a UI object: usable, hittable, and how
 * opaque. Each query climbs from the object to the root; disabled groups are passed over, and an
 * object with no group gets true or an alpha of 1.
 */
#include "engine/ui/FadeGroup.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"

namespace engine {
namespace {

const ComponentRegistrar<FadeGroup> registerFadeGroup;

template <typename F>
bool AllGroups(const SceneObject& object, F&& test) {
  // One refusing group is enough, so a group further down cannot re-enable what an outer one
  // switches off.
  for (const SceneObject* o = &object; o; o = o->parent()) {
    const FadeGroup* group = o->GetComponent<FadeGroup>();
    if (group && group->enabled() && !test(*group)) return false;
  }
  return true;
}

}  // namespace

void FadeGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

void FadeGroup::BindFields(TemplateFields& fields) {
  fields("alpha", alpha_);
  // Brings a bound value such as 1.5 back to 1, as SetAlpha would.
  alpha_ = std::clamp(alpha_, 0.0f, 1.0f);
  fields("interactable", interactable_);
  fields("blocksPointer", blocksPointer_);
}

bool FadeGroup::AllowsInteraction(const SceneObject& object) {
  return AllGroups(object, [](const FadeGroup& g) { return g.interactable(); });
}

bool FadeGroup::AllowsPointer(const SceneObject& object) {
  return AllGroups(object, [](const FadeGroup& g) { return g.blocksPointer(); });
}

float FadeGroup::EffectiveAlpha(const SceneObject& object) {
  float alpha = 1.0f;
  AllGroups(object, [&alpha](const FadeGroup& g) {
    alpha *= g.alpha();
    return true;
  });
  return alpha;
}

}  // namespace engine
