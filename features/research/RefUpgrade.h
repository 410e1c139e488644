#pragma once
// One row of the research table: a levelled bonus of one park (or every park), its price and its growth.

#include <string>
#include <string_view>

#include "engine/resources/Sprite.h"
#include "features/research/UpgradeType.h"
#include "framework/refdata/RefBase.h"

class RefUpgrade : public RefBase {
 public:
  int Index = 0;
  // The park ID; 0 counts for every park.
  int FactoryID = 0;
  ::UpgradeType UpgradeType = ::UpgradeType::Common;
  std::string Name;
  std::string IconStr;
  // A format; {0} is the bonus of one level as text.
  std::string Desc;
  int BaseCost = 0;
  // The bonus of one level.
  float Profit = 0.0f;
  ::ProfitType ProfitType = ::ProfitType::ConveyorSpeed;
  // The top level.
  int Max = 0;
  // The cost growth.
  float GrindRate = 0.0f;

  inline static RefDictionary<int, RefUpgrade> cacheMap;

  std::string_view GetFirstKeyName() const override { return "Index"; }
  void LoadByLine(const TableRow& row, int rowLine) override;

  const engine::Sprite* ProjectIcon() const;

  // The row, or null after the error "error RefUpgrade key:" + id.
  static const RefUpgrade* GetRef(int id);
  static void Reset() { cacheMap.Clear(); }
};
