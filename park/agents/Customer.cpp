#include "park/agents/Customer.h"

#include "framework/pool/ObjectPool.h"
#include "park/scene/Factory.h"

namespace Tidewell {

void Customer::BindFields(engine::TemplateFields& fields) { fields("mUIContainer", mUIContainer); }

void Customer::SetData(Factory& factory, RobotInfo& robotInfo) {
  mFactory_ = &factory;
  mRobotInfo_ = &robotInfo;
  mIsWaitingQuery = false;
  mIsWaitingServe = false;
}

void Customer::ClearData() {
  if (mFactory_) mFactory_->OnClearCustomer(*this);
  mIsWaitingQuery = false;
  mIsWaitingServe = false;
  mFactory_ = nullptr;
  mRobotInfo_ = nullptr;
  ObjectPool::Instance().Recycle(&sceneObject(), true);
}

}  // namespace Tidewell
