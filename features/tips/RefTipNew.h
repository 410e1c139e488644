#pragma once
// One row of the news-tip table: a headline, its icon and its text.

#include <string>
#include <string_view>

#include "engine/resources/Sprite.h"
#include "features/tips/TipTypes.h"
#include "framework/refdata/RefBase.h"

class RefTipNew : public RefBase {
 public:
  int Index = 0;
  std::string Title;
  std::string IconStr;
  std::string Desc;

  inline static RefDictionary<int, RefTipNew> cacheMap;

  std::string_view GetFirstKeyName() const override { return "Index"; }
  void LoadByLine(const TableRow& row, int rowLine) override;

  const engine::Sprite* ProjectIcon() const;

  // The row, or null after the error "error RefTipNew key:" + id.
  static const RefTipNew* GetRef(int id);
  static void Reset() { cacheMap.Clear(); }
};
