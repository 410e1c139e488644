/*
 * Looks up the object, camera manager or tutorial manager at the moment of each call, so that
 * callers need no null checks of their own: a missing one means nothing happens, or the answer is
 * false.
 */
#include "park/scene/SceneLook.h"

#include "framework/camera/CameraMgr.h"
#include "monetisation/guide/GuideMgr.h"

namespace Tidewell {

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
  if (engine::SceneObject* target = object.Get()) target->SetActive(shown);
}

void FaceCamera(engine::SceneObject& object) {
  if (const Pebblekit::CameraMgr* camera = Pebblekit::CameraMgr::Instance()) camera->LookCamera(object);
}

bool IsGuideStep(GuideType step) {
  GuideMgr* guide = GuideMgr::Instance();
  return guide && guide->mCurGuideIndex() == static_cast<int>(step);
}

void TriggerGuideStep(GuideType step) {
  if (GuideMgr* guide = GuideMgr::Instance()) guide->TriggerGuide(static_cast<int>(step), false);
}

}  // namespace Tidewell
