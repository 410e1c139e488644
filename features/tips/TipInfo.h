#pragma once
// One waiting tip: a run-time ID, its kind, its icon and the table row it came from.

#include <variant>

#include "engine/resources/Sprite.h"
#include "features/tips/RefTipGift.h"
#include "features/tips/RefTipGuide.h"
#include "features/tips/RefTipNew.h"
#include "features/tips/TipTypes.h"

class TipInfo {
 public:
  using Row = std::variant<const RefTipGift*, const RefTipGuide*, const RefTipNew*>;

  TipInfo(int tipID, TipType type, const engine::Sprite* sprite, Row data)
      : mTipID(tipID), tipType(type), TipSprite(sprite), mData(data) {}

  int mTipID;
  TipType tipType;
  const engine::Sprite* TipSprite;
  // Nothing reads it.
  bool canUse = true;
  Row mData;

  // The row of that kind, or none.
  const RefTipGift* Gift() const { return Get<const RefTipGift*>(); }
  const RefTipGuide* Guide() const { return Get<const RefTipGuide*>(); }
  const RefTipNew* News() const { return Get<const RefTipNew*>(); }

 private:
  template <typename T>
  T Get() const {
    const T* row = std::get_if<T>(&mData);
    return row ? *row : nullptr;
  }
};
