#pragma once
// Small helpers of the park's in-world objects: optional objects shown or hidden, objects turned to the
// camera, and the tutorial step they react to.

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "monetisation/guide/GuideType.h"

namespace Tidewell {

// Does nothing while the reference is empty.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown);
// Turns the object to the main camera; nothing without a camera manager.
void FaceCamera(engine::SceneObject& object);
// Whether the tutorial stands at step.
bool IsGuideStep(GuideType step);
// Moves the tutorial on from step when it stands there.
void TriggerGuideStep(GuideType step);

}  // namespace Tidewell
