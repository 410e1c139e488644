/*
 * Loads gift-tip rows from the table and finds them by id; an unknown id is logged and gives null,
 * so callers must check the result.
 */
#include "features/tips/RefTipGift.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "features/FeatureSprite.h"
#include "framework/singleton/SingletonRegistry.h"

void RefTipGift::LoadByLine(const TableRow& row, int rowLine) {
  // The row cache is static and outlives any single row, so its Reset is registered with the
  // singleton registry as rows load.
  SingletonRegistry::Track(&RefTipGift::Reset);
  RefBase::LoadByLine(row, rowLine);
  Index = GetInt("Index");
  TipGiftType = GetEnum<::TipGiftType>("TipGiftType");
  IconStr = GetString("IconStr");
  Desc = GetString("Desc");
}

const engine::Sprite* RefTipGift::ProjectIcon() const {
  return FeatureSprite(IconStr);
}

const RefTipGift* RefTipGift::GetRef(int id) {
  if (const auto* row = cacheMap.Find(id)) return row->get();
  engine::Log::Error("error RefTipGift key:" + engine::Culture::FormatInt(id));
  return nullptr;
}
