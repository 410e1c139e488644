/*
 * Loads news-tip rows and looks them up by id; a missing id is logged as an error and returned as
 * null.
 */
#include "features/tips/RefTipNew.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "features/FeatureSprite.h"
#include "framework/singleton/SingletonRegistry.h"

void RefTipNew::LoadByLine(const TableRow& row, int rowLine) {
  SingletonRegistry::Track(&RefTipNew::Reset);
  RefBase::LoadByLine(row, rowLine);
  Index = GetInt("Index");
  Title = GetString("Title");
  IconStr = GetString("IconStr");
  Desc = GetString("Desc");
}

// The sprite is looked up by name at each call; the row keeps just the string.
const engine::Sprite* RefTipNew::ProjectIcon() const {
  return FeatureSprite(IconStr);
}

const RefTipNew* RefTipNew::GetRef(int id) {
  if (const auto* row = cacheMap.Find(id)) return row->get();
  engine::Log::Error("error RefTipNew key:" + engine::Culture::FormatInt(id));
  return nullptr;
}
