/*
 * Fills guide rows from table columns and finds them again, by key through the map or by action
 * text through a scan.
 */
#include "monetisation/guide/RefGuide.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"

void RefGuide::LoadByLine(const TableRow& row, int rowLine) {
  // The getters below take only a column name, so the base must be given the row first.
  RefBase::LoadByLine(row, rowLine);
  Index = GetInt("Index");
  ActType = GetString("ActType");
  Desc = GetString("Desc");
}

const RefGuide* RefGuide::GetRef(int index) {
  if (const auto* row = cacheMap.Find(index)) return row->get();
  engine::Log::Error("error RefGuide key:" + engine::Culture::FormatInt(index));
  return nullptr;
}

const RefGuide* RefGuide::GetByActType(std::string_view actType) {
  for (const auto& [index, row] : cacheMap) {
    if (row->ActType == actType) return row.get();
  }
  return nullptr;
}
