#pragma once
// A floating reward label over a seat: the ticket price of the seat's block in short form, turned toward
// the camera every frame its owner asks, hidden and given back to the pool when cleared.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
class TemplateFields;
}

namespace Tidewell {
class Producer;
}

class Product : public engine::Component {
 public:
  engine::Ref<engine::Text> mTxtReward;
  double mRewardCoin = 0.0;

  Tidewell::Producer* mProducer() const { return mProducer_.Get(); }
  void mProducer(Tidewell::Producer* producer) { mProducer_ = producer; }

  // A seat without a block shows 0.
  void SetData(Tidewell::Producer& producer);
  void LogicUpdate();
  void ClearData();

  // Template fields: "mTxtReward".
  void BindFields(engine::TemplateFields& fields);

 private:
  engine::Ref<Tidewell::Producer> mProducer_;
};
