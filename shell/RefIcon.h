#pragma once
// One row of the icon table "refdata/icon": a sprite name under the project's "RefTextures/" folder and
// the kind of icon it is. The data manager's currency icons look their kind up here.

#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "framework/refdata/RefBase.h"
#include "shell/RefIconType.h"

class RefIcon : public RefBase {
 public:
  int Index = 0;
  ::RefIconType RefIconType = ::RefIconType::Icon_Coin;
  std::string IconStr;

  // The rows by Index, in table order; filled by the table loader.
  inline static RefDictionary<int, RefIcon> cacheMap;

  std::string_view GetFirstKeyName() const override { return "Index"; }
  void LoadByLine(const TableRow& row, int rowLine) override;

  // The first row of the kind in table order, or null when no row has it (then a later call looks again).
  static const RefIcon* GetRefByType(::RefIconType type);

  // Empties the table and the lookup cache; for tests.
  static void Reset();

 private:
  // Kind -> Index of the row GetRefByType found.
  inline static engine::OrderedMap<::RefIconType, int> type2Icons;
};
