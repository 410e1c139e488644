/*
 * Moves one pooled icon in two legs that share a single FlyMove: SetData prepares the image, Spawn
 * starts the burst, and Tick advances whichever leg is running. When the burst ends, Tick calls
 * Collect for the flight; when the flight ends, it calls ClearData. The flag flying_ tells the two
 * legs apart.
 */
#include "ui/coin/FxCoinProxy.h"

#include <cmath>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/MathFunctions.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "framework/pool/ObjectPool.h"
#include "framework/util/Util.h"

namespace {
const engine::ComponentRegistrar<FxCoinProxy> registerFxCoinProxy;
}  // namespace

void FxCoinProxy::BindFields(engine::TemplateFields& fields) { fields("speed", speed); }

bool FxCoinProxy::SetData(const engine::Sprite* icon) {
  engine::SceneObject* child = Util::FindRecurse(sceneObject(), kIconChild);
  engine::Image* image = child ? child->GetComponent<engine::Image>() : nullptr;
  if (!image) return false;
  imgCoin = *image;
  image->SetSprite(icon);
  canCollect = false;
  sceneObject().SetActive(true);
  return true;
}

void FxCoinProxy::Spawn(engine::Vec3 spawn, engine::Vec3 target, float radius, float size) {
  engine::SceneObject& object = sceneObject();
  object.SetPosition(spawn);
  spawnPos = spawn;
  targetPos = target;
  object.SetLocalScale({size, size, size});
  // The burst point lies radius away from the spawn point: at 0 degrees straight above it, at 90
  // degrees towards -x. A radius of 2 gives a burst of 1 second.
  const float angle = static_cast<float>(Util::RangeWithMax(0, 360)) * engine::math::Deg2Rad;
  flyPos = {spawn.x - radius * std::sin(angle), spawn.y + radius * std::cos(angle), spawn.z};
  flying_ = false;
  tweener.Start(spawn, flyPos, engine::Vec3::Distance(spawn, flyPos) * kBurstSecsPerUnit);
}

void FxCoinProxy::Collect() {
  if (!canCollect) return;
  canCollect = false;
  tweener.Kill();
  // The negated test catches NaN as well as zero and negative speeds. At speed 5 a distance of 10
  // takes 2 seconds.
  if (!(speed > 0.0f)) {
    engine::Log::Warning(engine::Culture::Format("FxCoinProxy speed {0} is not positive: {1} is used", speed,
                                                 kDefaultSpeed));
    speed = kDefaultSpeed;
  }
  const engine::Vec3 from = sceneObject().position();
  flying_ = true;
  tweener.Start(from, targetPos, engine::Vec3::Distance(from, targetPos) / speed);
}

void FxCoinProxy::ClearData() {
  tweener.Kill();
  ObjectPool::Instance().Recycle(&sceneObject(), true);
}

void FxCoinProxy::PointerEnter(const engine::PointerEvent& /*data*/) { Collect(); }

void FxCoinProxy::Tick() {
  if (!tweener.IsRunning()) return;
  sceneObject().SetPosition(tweener.Advance(engine::Time::frameDelta()));
  // Advance may just have ended the move, so the state is read again after it.
  if (tweener.IsRunning()) return;
  if (flying_) {
    ClearData();
  } else {
    canCollect = true;
    Collect();
  }
}

// The leg flag is left as it is; Spawn resets it before the next use.
void FxCoinProxy::OnDeactivated() {
  tweener.Kill();
  canCollect = false;
}
