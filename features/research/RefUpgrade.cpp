/*
 * Fills a research row from a table line by column name and finds rows by id in a static map.
 */
#include "features/research/RefUpgrade.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "features/FeatureSprite.h"
#include "framework/singleton/SingletonRegistry.h"

void RefUpgrade::LoadByLine(const TableRow& row, int rowLine) {
  // cacheMap is static, so its clearing is registered as soon as rows are being loaded.
  SingletonRegistry::Track(&RefUpgrade::Reset);
  RefBase::LoadByLine(row, rowLine);
  Index = GetInt("Index");
  FactoryID = GetInt("FactoryID");
  // The leading colons reach the enum, which the member of the same name hides inside the class;
  // ProfitType needs the same.
  UpgradeType = GetEnum<::UpgradeType>("UpgradeType");
  Name = GetString("Name");
  IconStr = GetString("IconStr");
  Desc = GetString("Desc");
  BaseCost = GetInt("BaseCost");
  Profit = GetFloat("Profit");
  ProfitType = GetEnum<::ProfitType>("ProfitType");
  Max = GetInt("Max");
  GrindRate = GetFloat("GrindRate");
}

const engine::Sprite* RefUpgrade::ProjectIcon() const {
  return FeatureSprite(IconStr);
}

const RefUpgrade* RefUpgrade::GetRef(int id) {
  if (const auto* row = cacheMap.Find(id)) return row->get();
  engine::Log::Error("error RefUpgrade key:" + engine::Culture::FormatInt(id));
  return nullptr;
}
