/*
 * Builds the state's storage key from the mission ID: mission 7 uses "MissionData_7_State".
 */
#include "features/missions/MissionData.h"

#include "engine/core/Culture.h"

MissionData::MissionData(const RefMission& row)
    : refMission(row),
      mState(std::make_unique<Pebblekit::EnumCfgKey<::MissionState>>(
          engine::Culture::Format("MissionData_{0}_State", row.MissionId), ::MissionState::Idle)) {}
