/*
 * Reads one row of the spin table and finds rows by their index.
 */
#include "monetisation/spin/RefSpin.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "framework/singleton/SingletonRegistry.h"

void RefSpin::LoadByLine(const TableRow& row, int rowLine) {
  // Runs for each row loaded, and hands the registry the function that empties cacheMap.
  SingletonRegistry::Track(&RefSpin::Reset);
  RefBase::LoadByLine(row, rowLine);
  Index = GetInt("Index");
  // The leading :: is needed because the plain name means the member inside this class.
  RewardType = GetEnum<::RewardType>("RewardType");
  Value = GetInt("Value");
  Probability = GetInt("Probability");
}

const RefSpin* RefSpin::GetRef(int index) {
  if (const auto* row = cacheMap.Find(index)) return row->get();
  engine::Log::Error("error RefSpin key:" + engine::Culture::FormatInt(index));
  return nullptr;
}
