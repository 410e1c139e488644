#pragma once
// One row of the guide table: a step and the action it waits for. This product loads no guide table.

#include <string>
#include <string_view>

#include "framework/refdata/RefBase.h"

class RefGuide : public RefBase {
 public:
  int Index = 0;
  std::string ActType;
  std::string Desc;

  // The rows by Index, in table order; filled only by a table load.
  inline static RefDictionary<int, RefGuide> cacheMap;

  std::string_view GetFirstKeyName() const override { return "Index"; }
  void LoadByLine(const TableRow& row, int rowLine) override;

  // The row, or null after the error "error RefGuide key:" + index.
  static const RefGuide* GetRef(int index);
  // The first row, in table order, whose ActType is the text; null when none.
  static const RefGuide* GetByActType(std::string_view actType);
  static void Reset() { cacheMap.Clear(); }
};
