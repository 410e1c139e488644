#pragma once
// A park filled as far as its tables go: every block unlocked at the park's maximum level (both seats),
// and every visitor and attendant its upgrade tasks can add.

#include "park/model/FactoryInfo.h"

namespace agenttest {

inline constexpr int kTaskVisitors = 6;
inline constexpr int kTaskAttendants = 2;

inline void FillPark(Tidewell::FactoryInfo& park) {
  for (const auto& [type, block] : park.mProducerBlocks()) {
    if (!block->mIsUnlocked()) block->OnUnlock();
    while (block->mLevel() < park.mMaxBlockLV()) block->OnUpMainLV();
  }
  for (int i = 0; i < kTaskVisitors; ++i) park.OnSuccessGenRobot(Tidewell::RobotType::Customer, true);
  for (int i = 0; i < kTaskAttendants; ++i) park.OnSuccessGenRobot(Tidewell::RobotType::Cashier, true);
}

}  // namespace agenttest
