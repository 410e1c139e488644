/*
 * Fills a task row from its named columns and looks rows up by Index.
 */
#include "park/economy/RefTask.h"

#include "framework/singleton/SingletonRegistry.h"

namespace Tidewell {

void RefTask::LoadByLine(const TableRow& row, int rowLine) {
  // Tracked from the load itself, so the registry knows Reset once a row has been loaded.
  SingletonRegistry::Track(&RefTask::Reset);
  RefBase::LoadByLine(row, rowLine);
  Index = GetInt("Index");
  FacID = GetInt("FacID");
  TaskType = GetEnum<Tidewell::TaskType>("TaskType");
  Title = GetString("Title");
  Desc = GetString("Desc");
  Val = GetInt("Val");
  Cost = GetFloat("Cost");
}

const RefTask* RefTask::GetRef(int index) {
  if (const auto* row = cacheMap.Find(index)) return row->get();
  return nullptr;
}

}  // namespace Tidewell
