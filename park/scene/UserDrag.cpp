/*
 * Turns a pointer press into a ray from the camera and finds what was tapped by casting it against
 * one layer after another. Tip bubbles are tried first, even under UI, then seats, then blocks; a
 * press that reaches neither seat nor block closes the open panels. The casts share mHit, so a hit
 * must be used before the next Cast.
 */
#include "park/scene/UserDrag.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/camera/CameraMgr.h"
#include "framework/util/Util.h"
#include "park/scene/Factory.h"
#include "park/scene/GameViewMgr.h"
#include "park/scene/Layers.h"
#include "park/scene/Producer.h"
#include "park/scene/ProducerBlock.h"
#include "park/scene/SeatTip.h"
#include "shell/DataMgr.h"

namespace Tidewell {
namespace {

// The search starts at the object itself and climbs, so a collider on a child part still finds its
// seat or block, and the nearest match wins.
template <typename T>
T* InObjectOrParents(engine::SceneObject* object) {
  for (; object; object = object->parent()) {
    if (T* component = object->GetComponent<T>()) return component;
  }
  return nullptr;
}

void MediumHaptic() {
  if (DataMgr* dataMgr = DataMgr::Instance()) dataMgr->MediumImpact();
}

}  // namespace

void UserDrag::BindFields(engine::TemplateFields& fields) { fields("mCheckDis", mCheckDis); }

void UserDrag::Tick() {
  if (!engine::Input::PointerDown()) return;
  const Pebblekit::CameraMgr* cameraMgr = Pebblekit::CameraMgr::Instance();
  const engine::Camera* camera = cameraMgr ? cameraMgr->mCamera.Get() : nullptr;
  if (!camera) return;
  Tap(camera->ScreenRay(engine::Input::PointerPosition()), Util::IsPointerOverUIObject());
}

bool UserDrag::Cast(const engine::Ray& ray, int layerMask) {
  // Emptied first so that no collider of an earlier cast remains after a miss.
  mHit = {};
  return engine::Physics::CastRay(ray, mHit, mCheckDis, layerMask) && mHit.collider.Get();
}

void UserDrag::Tap(const engine::Ray& ray, bool overUI) {
  if (Cast(ray, static_cast<int>(Layers::Tip))) {
    if (SeatTip* tip = mHit.collider.Get()->sceneObject().GetComponent<SeatTip>()) {
      engine::Log::Info("click seatTip " + tip->sceneObject().name());
      tip->OnClicked();
    }
  }
  // A tapped tip does not end the press: with no UI above it, the same ray goes on to seats and
  // blocks.
  if (overUI) return;
  if (Cast(ray, static_cast<int>(Layers::Hero))) {
    if (Producer* seat = InObjectOrParents<Producer>(&mHit.collider.Get()->sceneObject())) {
      engine::Log::Info("click producer " + seat->sceneObject().name());
      MediumHaptic();
      seat->OnClicked();
      return;
    }
  }
  if (Cast(ray, static_cast<int>(Layers::Equip))) {
    if (ProducerBlock* block = InObjectOrParents<ProducerBlock>(&mHit.collider.Get()->sceneObject())) {
      engine::Log::Info("click ProducerBlock " + block->sceneObject().name());
      MediumHaptic();
      block->OnClicked();
      return;
    }
  }
  const GameViewMgr* views = GameViewMgr::Instance();
  // Null spares no block, whereas a tapped block passes itself and toggles its own panel.
  if (Factory* view = views ? views->mCurFacView() : nullptr) view->HideAllUI(nullptr);
}

}  // namespace Tidewell
