#pragma once
// A tip bubble a leaving visitor may leave at a seat. Later tips at that seat add to it; a tap pays it
// into the park's wallet once, after which it leaves its seat, ignores taps and goes back to the pool
// 0.5 s later.

#include "engine/anim/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateFields.h"
#include "engine/ui/Text.h"

namespace Tidewell {

class SeatTip : public engine::Component {
 public:
  static constexpr float kClearDelaySecs = 0.5f;

  engine::Ref<engine::Text> mTxtTip;
  engine::Ref<engine::SceneObject> mModel;
  engine::Ref<engine::ParticleSystem> mClickVfx;

  void BindFields(engine::TemplateFields& fields);

  // A fresh bubble holding tip: text and model shown, taps answered.
  void SetTip(double tip);
  void IncTip(double tip);
  void RefreshView();
  // Pays the tip and shows the earn text once; a collected bubble ignores further taps.
  void OnClicked();
  // Back to the pool.
  void ClearData();

  double mTipVal() const { return mTipReward; }
  bool mIsCollected() const { return mIsCollected_; }

 private:
  engine::Routine DelayClear();
  void SetTappable(bool tappable);

  double mTipReward = 0.0;
  bool mIsCollected_ = false;
  engine::RoutineHandle mClearRoutine;
};

inline const engine::ComponentRegistrar<SeatTip> registerSeatTip;

}  // namespace Tidewell
