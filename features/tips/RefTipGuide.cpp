/*
 * Loads guide-tip rows and looks them up by id, turning the stored icon names into sprites when
 * asked. GetRef logs an unknown id and returns null, so its result needs a check.
 */
#include "features/tips/RefTipGuide.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "features/FeatureSprite.h"
#include "framework/singleton/SingletonRegistry.h"

void RefTipGuide::LoadByLine(const TableRow& row, int rowLine) {
  SingletonRegistry::Track(&RefTipGuide::Reset);
  // The base class takes the row first; the getters below name just a column and rely on it.
  RefBase::LoadByLine(row, rowLine);
  Index = GetInt("Index");
  TipGuideType = GetEnum<::TipGuideType>("TipGuideType");
  IconStr = GetString("IconStr");
  TitleIconStr = GetString("TitleIconStr");
  Desc = GetString("Desc");
  Time = GetFloat("Time");
}

const engine::Sprite* RefTipGuide::ProjectIcon() const {
  return FeatureSprite(IconStr);
}

const engine::Sprite* RefTipGuide::ProjectTitleIcon() const {
  return FeatureSprite(TitleIconStr);
}

const RefTipGuide* RefTipGuide::GetRef(int id) {
  if (const auto* row = cacheMap.Find(id)) return row->get();
  engine::Log::Error("error RefTipGuide key:" + engine::Culture::FormatInt(id));
  return nullptr;
}
