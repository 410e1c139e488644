/*
 * Reads mission table rows into typed fields and looks a row up by its ID, logging an error when
 * there is none.
 */
#include "features/missions/RefMission.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "framework/singleton/SingletonRegistry.h"

void RefMission::LoadByLine(const TableRow& row, int rowLine) {
  SingletonRegistry::Track(&RefMission::Reset);
  // Must run before the getters: they take no row, so they depend on what the base was given.
  RefBase::LoadByLine(row, rowLine);
  MissionId = GetInt("MissionId");
  IsActive = GetInt("IsActive");
  MissionType = GetEnum<::MissionType>("MissionType");
  Condition = GetInt("Condition");
  Desc = GetString("Desc");
  RewardType = GetEnum<::RewardType>("RewardType");
  RewardValue = GetInt("RewardValue");
}

const RefMission* RefMission::GetRef(int id) {
  if (const auto* row = cacheMap.Find(id)) return row->get();
  engine::Log::Error("error RefMission key:" + engine::Culture::FormatInt(id));
  return nullptr;
}
