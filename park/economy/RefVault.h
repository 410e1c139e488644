#pragma once
// One row of the vault table "Refdata/Vault": a permanent perk, its unlock order, its diamond cost, icon
// and texts (terms of the terms table).

#include <string>
#include <string_view>

#include "framework/refdata/RefBase.h"
#include "park/VaultType.h"

namespace engine {
struct Sprite;
}

namespace Tidewell {

class RefVault : public RefBase {
 public:
  static constexpr std::string_view kTablePath = "Refdata/Vault";

  int Index = 0;
  Tidewell::VaultType VaultType = Tidewell::VaultType::TipChance;
  double Cost = 0.0;
  std::string IconStr;
  std::string Title;
  std::string Desc;
  std::string EffectDesc;

  inline static RefDictionary<int, RefVault> cacheMap;

  std::string_view GetFirstKeyName() const override { return "Index"; }
  void LoadByLine(const TableRow& row, int rowLine) override;

  // The icon under the project's "RefTextures/"; null when there is none.
  const engine::Sprite* IconSprite() const;

  static void Reset() { cacheMap.Clear(); }
};

}  // namespace Tidewell
