/*
 * Fills a vault row from its named columns and leaves the icon as a name until a sprite is asked
 * for.
 */
#include "park/economy/RefVault.h"

#include "framework/singleton/SingletonRegistry.h"
#include "shell/GameLaunch.h"

namespace Tidewell {

void RefVault::LoadByLine(const TableRow& row, int rowLine) {
  SingletonRegistry::Track(&RefVault::Reset);
  RefBase::LoadByLine(row, rowLine);
  Index = GetInt("Index");
  VaultType = GetEnum<Tidewell::VaultType>("VaultType");
  Cost = GetDouble("Cost");
  IconStr = GetString("IconStr");
  Title = GetString("Title");
  Desc = GetString("Desc");
  EffectDesc = GetString("EffectDesc");
}

const engine::Sprite* RefVault::IconSprite() const {
  // Looked up at each call, so loading rows needs no GameLaunch; without one the icon is null.
  const GameLaunch* launch = GameLaunch::Instance();
  return launch ? launch->ProjectRefTexture(IconStr) : nullptr;
}

}  // namespace Tidewell
