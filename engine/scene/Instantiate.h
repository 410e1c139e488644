#pragma once
// Copies a template into the scene.
//
// The copy's root is named after the template with "(Clone)" appended and placed under `parent` (or at
// the scene root) with the template's local placement. Every object and component is made first, with
// the copy inactive, then the fields are read, so references by path resolve into this copy and never
// into the template or another copy; last the root takes the template's active flag, and the components
// of the active part wake, depth first in child order.

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace engine {

SceneObject& Instantiate(const Template& original, SceneObject* parent = nullptr);

namespace detail {
// Builds the template once, inactive, reporting the fields that do not fit, then destroys the build.
void CheckTemplate(const Template& original);
}  // namespace detail

}  // namespace engine
