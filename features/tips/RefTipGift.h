#pragma once
// One row of the gift-tip table: a cash gift or a gold item, with its icon and text.

#include <string>
#include <string_view>

#include "engine/resources/Sprite.h"
#include "features/tips/TipTypes.h"
#include "framework/refdata/RefBase.h"

class RefTipGift : public RefBase {
 public:
  int Index = 0;
  ::TipGiftType TipGiftType = ::TipGiftType::None;
  std::string IconStr;
  std::string Desc;

  inline static RefDictionary<int, RefTipGift> cacheMap;

  std::string_view GetFirstKeyName() const override { return "Index"; }
  void LoadByLine(const TableRow& row, int rowLine) override;

  const engine::Sprite* ProjectIcon() const;

  // The row, or null after the error "error RefTipGift key:" + id.
  static const RefTipGift* GetRef(int id);
  static void Reset() { cacheMap.Clear(); }
};
