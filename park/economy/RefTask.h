#pragma once
// One row of the task table "Refdata/Task": a park's one-off upgrade task, its kind, texts, value and cost.

#include <string>
#include <string_view>

#include "framework/refdata/RefBase.h"
#include "park/TaskType.h"

namespace Tidewell {

class RefTask : public RefBase {
 public:
  static constexpr std::string_view kTablePath = "Refdata/Task";

  int Index = 0;
  int FacID = 0;
  Tidewell::TaskType TaskType = Tidewell::TaskType::AddCustomer;
  // Terms of the terms table; the description may hold "{0}" for Val.
  std::string Title;
  std::string Desc;
  int Val = 0;
  float Cost = 0.0f;

  inline static RefDictionary<int, RefTask> cacheMap;

  std::string_view GetFirstKeyName() const override { return "Index"; }
  void LoadByLine(const TableRow& row, int rowLine) override;

  // The row, or null (without a log).
  static const RefTask* GetRef(int index);
  static void Reset() { cacheMap.Clear(); }
};

}  // namespace Tidewell
