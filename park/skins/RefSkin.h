#pragma once
// One row of the skin table "Refdata/Skin": an item's name term, slot, grade and sprites. The attendant's
// look picks its hat, cloth and shoes models by Index, so the indices run per slot: hats from 1, clothes
// from 10, shoes from 19.

#include <string>
#include <string_view>

#include "engine/resources/Sprite.h"
#include "framework/refdata/RefBase.h"
#include "park/SkinGrade.h"

namespace Tidewell {

class RefSkin : public RefBase {
 public:
  static constexpr std::string_view kTablePath = "Refdata/Skin";

  int Index = 0;
  std::string Name;
  Tidewell::SkinType SkinType = Tidewell::SkinType::Hat;
  Tidewell::SkinGrade SkinGrade = Tidewell::SkinGrade::Common;
  // Read for the table's sake; the look goes by Index and the bonuses by grade.
  std::string Prefab;
  int Profit = 0;
  int Speed = 0;
  std::string BGStr;
  std::string IconStr;

  inline static RefDictionary<int, RefSkin> cacheMap;

  std::string_view GetFirstKeyName() const override { return "Index"; }
  void LoadByLine(const TableRow& row, int rowLine) override;

  // The sprites at the project's "RefTextures/" + BGStr or IconStr, or null.
  const engine::Sprite* BGSprite() const;
  const engine::Sprite* IconSprite() const;

  // The row, or null (without a log).
  static const RefSkin* GetRef(int index);
  static void Reset() { cacheMap.Clear(); }
};

}  // namespace Tidewell
