#pragma once
// Mission goals and the state of a table mission; both stored by member name. T_ goals compare a stored
// global total with the target, C_ goals count from the slot's fill; the dynamic types are those above
// DynamicMission.

#include "engine/core/EnumTable.h"

TIDEWELL_ENUM(MissionType, int, Null = 0, T_ReachFactory = 1, T_ReachFloor = 2, T_WinFloor = 3,
              T_SummonHeroTimes = 4, T_MergeHeroTimes = 5, T_UpgradeAttrTimes = 6, T_Earn = 7, T_Spend = 8,
              T_KillEnemyCount = 9, T_KillBossCount = 10, T_MachineDebarker0Level = 11,
              T_MachineCanting0Unlock = 12, T_MachineCanting0Level = 13, T_MachineCanting1Unlock = 14,
              T_MachineCanting1Level = 15, T_ManagerDebarker0Unlock = 16, T_HireWorkerNum = 17,
              T_FinishOrderNum = 18, T_OpenChestNum = 19, T_CountGoal20 = 20, T_WorkStationLevel = 21,
              DynamicMission = 100, C_Earn = 101, C_Spend = 102, C_KillEnemyCount = 103, C_KillBossCount = 104,
              C_WinFloor = 105, C_MergeHeroTimes = 106, C_PlayTime = 107, C_AdClickCount = 108,
              C_AdClickMulti = 109)

TIDEWELL_ENUM(MissionState, int, Idle = 0, Doing = 1, Complete = 2)
