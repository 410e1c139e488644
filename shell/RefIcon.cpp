/*
 * Fills icon rows from table lines and finds a row by kind, remembering the Index of a hit.
 */
#include "shell/RefIcon.h"

#include "framework/singleton/SingletonRegistry.h"

void RefIcon::LoadByLine(const TableRow& row, int rowLine) {
  RefBase::LoadByLine(row, rowLine);
  Index = GetInt("Index");
  RefIconType = GetEnum<::RefIconType>("RefIconType");
  IconStr = GetString("IconStr");
}

const RefIcon* RefIcon::GetRefByType(::RefIconType type) {
  SingletonRegistry::Track(&RefIcon::Reset);
  // The cache holds an Index, not a pointer, so a remembered row that has left cacheMap falls
  // through to the scan.
  if (const int* index = type2Icons.Find(type)) {
    if (const auto* row = cacheMap.Find(*index)) return row->get();
  }
  for (const auto& [index, row] : cacheMap) {
    if (row->RefIconType == type) {
      type2Icons.Set(type, index);
      return row.get();
    }
  }
  return nullptr;
}

void RefIcon::Reset() {
  cacheMap.Clear();
  type2Icons.Clear();
}
