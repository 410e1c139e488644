/*
 * Reads achievement rows from the table, looks them up by ID and works out each goal's target from
 * its condition and difficulty.
 */
#include "features/achievements/RefAchievement.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "framework/singleton/SingletonRegistry.h"
#include "framework/util/NumberCast.h"

void RefAchievement::LoadByLine(const TableRow& row, int rowLine) {
  SingletonRegistry::Track(&RefAchievement::Reset);
  RefBase::LoadByLine(row, rowLine);
  Index = GetInt("Index");
  FactoryID = GetInt("FactoryID");
  Desc = GetString("Desc");
  FloorID = GetInt("FloorID");
  Condition = GetInt("Condition");
  Difficulty = GetFloat("Difficulty");
  Profit = GetFloat("Profit");
}

int RefAchievement::Target() const {
  // Single precision on purpose: 2.3 x 10 is 23 here, 22 in double.
  const float product = Difficulty * static_cast<float>(Condition);
  // The product is already rounded to float, so widening it changes nothing: 0.5 x 15 is 7.5 and
  // becomes 7.
  return SaturatingToInt(static_cast<double>(product));
}

const RefAchievement* RefAchievement::GetRef(int id) {
  // The map keeps the row; the returned pointer is good only until Reset clears it.
  if (const auto* row = cacheMap.Find(id)) return row->get();
  engine::Log::Error("error RefAchievement key:" + engine::Culture::FormatInt(id));
  return nullptr;
}
