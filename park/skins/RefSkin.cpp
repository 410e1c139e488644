/*
 * Fills a skin row from its table line and finds the row's sprites by name when asked. Rows are
 * looked up by index in cacheMap through GetRef; a sprite is not kept in the row but looked up on
 * each call.
 */
#include "park/skins/RefSkin.h"

#include "engine/resources/Sprites.h"
#include "framework/singleton/SingletonRegistry.h"
#include "shell/GameLaunch.h"
#include "shell/StartupScene.h"

namespace Tidewell {
namespace {

// A GameLaunch instance resolves the name itself; without one the path is put together here, so
// the lookup does not depend on the launch object.
const engine::Sprite* ProjectTexture(std::string_view name) {
  if (const GameLaunch* launch = GameLaunch::Instance()) return launch->ProjectRefTexture(name);
  return engine::Sprites::Find(std::string(kProjectShortName) + "/RefTextures/" + std::string(name));
}

}  // namespace

void RefSkin::LoadByLine(const TableRow& row, int rowLine) {
  SingletonRegistry::Track(&RefSkin::Reset);
  // Goes before the getters, which are given only a column name and so depend on the base having
  // taken in the row.
  RefBase::LoadByLine(row, rowLine);
  Index = GetInt("Index");
  Name = GetString("Name");
  SkinType = GetEnum<Tidewell::SkinType>("SkinType");
  SkinGrade = GetEnum<Tidewell::SkinGrade>("SkinGrade");
  Prefab = GetString("Prefab");
  Profit = GetInt("Profit");
  Speed = GetInt("Speed");
  BGStr = GetString("BGStr");
  IconStr = GetString("IconStr");
}

const engine::Sprite* RefSkin::BGSprite() const { return ProjectTexture(BGStr); }
const engine::Sprite* RefSkin::IconSprite() const { return ProjectTexture(IconStr); }

const RefSkin* RefSkin::GetRef(int index) {
  // The row stays with cacheMap and the caller only borrows it; Reset empties that map.
  if (const auto* row = cacheMap.Find(index)) return row->get();
  return nullptr;
}

}  // namespace Tidewell
