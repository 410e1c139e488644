/*
 * Places a pooled object by the time passed since its flight was set up. SetDataV1 and SetDataV2
 * both end in Begin, which restarts the clock and hides the child, so a reused object starts
 * afresh. Tick then waits out the delay, shows the child, moves the object and finally recycles
 * it.
 */
#include "features/effects/FxCashProxy.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "framework/pool/ObjectPool.h"
#include "framework/util/Util.h"

namespace {
const engine::ComponentRegistrar<FxCashProxy> registerFxCashProxy;
}  // namespace

void FxCashProxy::SetDataV1(engine::Vec3 start, engine::Vec3 end, float height, float flyTime, float delayTime) {
  // Between two points at height 0, a height of 10 puts the control point 8 to 12 up. The curve
  // itself rises half as far, 4 to 6.
  mCenter = (start + end) * 0.5f + engine::Vec3{0.0f, height * engine::Random::Range(kMinRise, kMaxRise), 0.0f};
  Begin(start, end, flyTime, delayTime, FlyType::V1);
}

void FxCashProxy::SetDataV2(engine::Vec3 start, engine::Vec3 end, float flyTime, float delayTime) {
  Begin(start, end, flyTime, delayTime, FlyType::V2);
}

void FxCashProxy::Begin(engine::Vec3 start, engine::Vec3 end, float flyTime, float delayTime, FlyType flyType) {
  mInterval = flyTime;
  mStart = start;
  mEnd = end;
  mPassTime = 0.0f;
  mDelayTime = delayTime;
  mFlyType = flyType;
  sceneObject().SetPosition(start);
  if (sceneObject().childCount() == 0) {
    engine::Log::Error("FxCashProxy " + sceneObject().name() + " has no child to show: it flies unseen");
  }
  ShowVisible(false);
}

void FxCashProxy::ShowVisible(bool shown) {
  shown_ = shown;
  if (sceneObject().childCount() > 0) sceneObject().GetChild(0).SetActive(shown);
}

void FxCashProxy::Tick() {
  mPassTime += engine::Time::frameDelta();
  if (!(mPassTime > mDelayTime)) return;
  if (!shown_) ShowVisible(true);
  const float d = mPassTime - mDelayTime;
  // Also ends a flight of no time, before anything divides by it.
  if (d > mInterval) {
    ObjectPool::Instance().Recycle(&sceneObject(), true);
    return;
  }
  // With a delay of 1 and an interval of 0.2, a pass time of 1.05 gives d 0.05 and t 0.25.
  const float t = d / mInterval;
  sceneObject().SetPosition(mFlyType == FlyType::V2 ? mStart + (mEnd - mStart) * t
                                                    : Util::GetBezierPoint(mStart, mEnd, mCenter, t));
}
