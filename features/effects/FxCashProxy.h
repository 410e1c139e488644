#pragma once
// A pooled effect that flies from a start point to an end point, along a curve bent up by a height or
// straight, after a delay, and then gives itself back to the pool. Its first child is the visible part,
// hidden until the delay is over. It runs on scaled game time on its own frame callback.

#include "engine/core/EnumTable.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

class FxCashProxy : public engine::Component {
 public:
  // V1: a quadratic curve through a raised middle; V2: a straight line.
  TIDEWELL_NESTED_ENUM(FlyType, int, V1 = 0, V2 = 1)

  // The middle of a curve is raised by the height times a uniform factor in this range.
  static constexpr float kMinRise = 0.8f;
  static constexpr float kMaxRise = 1.2f;

  engine::Vec3 mStart;
  engine::Vec3 mEnd;
  engine::Vec3 mCenter;
  // Seconds of flight.
  float mInterval = 0.2f;
  float mPassTime = 0.0f;
  float mDelayTime = 0.0f;
  FlyType mFlyType = FlyType::V1;

  void SetDataV1(engine::Vec3 start, engine::Vec3 end, float height, float flyTime, float delayTime);
  void SetDataV2(engine::Vec3 start, engine::Vec3 end, float flyTime, float delayTime);

 protected:
  void Tick() override;

 private:
  void Begin(engine::Vec3 start, engine::Vec3 end, float flyTime, float delayTime, FlyType flyType);
  // Shows or hides the first child; an effect without one is reported once per flight.
  void ShowVisible(bool shown);
  bool shown_ = false;
};
