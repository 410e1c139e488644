/*
 * Keeps a robot's stored role and unlocked flag, and derives its template and walking speed from
 * that role, the launcher and the park's speed figures.
 */
#include "park/model/RobotInfo.h"

#include "engine/core/Culture.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Log.h"
#include "park/model/FactoryInfo.h"
#include "shell/GameLaunch.h"

namespace Tidewell {

RobotInfo::RobotInfo(FactoryInfo& factory, int id)
    : mFacInfo_(&factory),
      mRobotID_(id),
      mKeyUnlocked(std::make_unique<Pebblekit::BoolCfgKey>(
          engine::Culture::Format("Fac_{0}_Robot_{1}_Unlocked", factory.mRefFactoryID(), id), false)),
      mKeyRobotType(std::make_unique<Pebblekit::StringCfgKey>(
          engine::Culture::Format("Fac_{0}_Robot_{1}_Type", factory.mRefFactoryID(), id), "")) {}

RobotType RobotInfo::mRobotType() const {
  // Case is ignored, and a robot with no stored or known role counts as a customer.
  return engine::ParseEnum<RobotType>(mKeyRobotType->Val(), true).value_or(RobotType::Customer);
}

void RobotInfo::SetRobotType(RobotType robotType) { mKeyRobotType->SetVal(engine::EnumName(robotType)); }

std::string RobotInfo::Prefab() const {
  const GameLaunch* launch = GameLaunch::Instance();
  if (!launch) {
    engine::Log::Error("RobotInfo Prefab: no GameLaunch");
    // Without a launcher the default template names still give the caller something to load.
    return std::string(mRobotType() == RobotType::Cashier ? GameLaunch::kDefaultCashier : GameLaunch::kDefaultCustomer);
  }
  return mRobotType() == RobotType::Cashier ? launch->CashierTemplate(mIsFirstCashier) : launch->RandomCustomer();
}

float RobotInfo::mMoveSpeed() const {
  if (mRobotType() == RobotType::Customer) return 3.0f * mFacInfo_->mSpeedMulti();
  // Only cashiers gain from the cashier level: at level 5 with a park multiplier of 2 they move at
  // 4.5 x 2 = 9, customers at 6.
  return (3.0f + 0.3f * static_cast<float>(mFacInfo_->mCashierSpeedLevel())) * mFacInfo_->mSpeedMulti();
}

}  // namespace Tidewell
