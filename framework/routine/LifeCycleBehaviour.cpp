/*
 * Switches the scene object, then the flag, then calls the subclass hook, which therefore sees
 * both already changed.
 */
#include "framework/routine/LifeCycleBehaviour.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace Pebblekit {

void LifeCycleBehaviour::Show() {
  if (mIsShow) {
    engine::Log::Warning("LifeCycleBehaviour " + name() + " Show Again");
    return;
  }
  sceneObject().SetActive(true);
  mIsShow = true;
  OnShow();
}

void LifeCycleBehaviour::Hide() {
  // No early return here: OnInit relies on Hide deactivating the object while mIsShow is still
  // false.
  sceneObject().SetActive(false);
  mIsShow = false;
  OnHide();
}

}  // namespace Pebblekit
