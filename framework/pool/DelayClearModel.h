#pragma once
// Gives a pooled effect back to the pool after a delay of scaled game time.

#include <string_view>

#include "engine/math/Vec3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"

namespace engine {
class TemplateFields;
}

class DelayClearModel : public engine::Component {
 public:
  float mDelay = 2.0f;

  // Takes the effect from the pool (no parent, no reset), puts it at pos and gives it back after dealy
  // seconds. A path with no template logs and does nothing more.
  static void PlayEffect(std::string_view effectFile, engine::Vec3 pos, float dealy);

  // mDelay = delay, then the countdown starts again from now.
  void SetData(float delay);
  // Gives the object back to the pool, moving it under the pool root.
  void ClearData();

  // Template fields: "mDelay".
  void BindFields(engine::TemplateFields& fields);

 private:
  engine::Routine DelayRoutine();

  engine::RoutineHandle delay_;
};
