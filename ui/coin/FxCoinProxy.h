#pragma once
// One flying currency icon: it bursts from where money was earned to a random point on a circle, then
// flies to its counter on the currency bar and goes back to the pool. Both moves run on scaled game time
// on the icon's own frame callback, so a time scale of 0 freezes them, and an icon that is deactivated
// (given back to the pool by anyone) drops its move without calling back.

#include <string_view>

#include "engine/math/Vec3.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTargets.h"
#include "ui/coin/FlyMove.h"

namespace engine {
class TemplateFields;
}

class FxCoinProxy : public engine::Component, public engine::EnterTarget {
 public:
  // The child that shows the icon.
  static constexpr std::string_view kIconChild = "imgIcon";
  static constexpr float kDefaultSpeed = 5.0f;
  // Seconds of burst per unit of distance.
  static constexpr float kBurstSecsPerUnit = 0.5f;

  engine::Ref<engine::Image> imgCoin;
  engine::Vec3 spawnPos;
  engine::Vec3 flyPos;
  engine::Vec3 targetPos;
  // The running move: the burst, then the flight.
  FlyMove tweener;
  // The burst has ended and the icon may fly to its target.
  bool canCollect = false;
  // World units per second of the flight to the target.
  float speed = kDefaultSpeed;

  // Shows the icon on the "imgIcon" child and activates the object; false (nothing changed) when the
  // object has no such child.
  bool SetData(const engine::Sprite* icon);
  void Spawn(engine::Vec3 spawnPos, engine::Vec3 targetPos, float radius, float size);
  // Starts the flight to the target; only between the end of the burst and the start of the flight.
  void Collect();
  // Stops the move and gives the object back to the pool.
  void ClearData();
  void PointerEnter(const engine::PointerEvent& data);

  // Template fields: "speed".
  void BindFields(engine::TemplateFields& fields);

 protected:
  void Tick() override;
  void OnDeactivated() override;
  void OnEntered(const engine::PointerEvent& data) override { PointerEnter(data); }

 private:
  bool flying_ = false;
};
