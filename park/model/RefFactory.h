#pragma once
// One row of the park table "Refdata/Factory": a park, its blocks, its maximum block level, the coins it
// takes to enter it and its picture and name.

#include <string>
#include <string_view>
#include <vector>

#include "framework/refdata/RefBase.h"
#include "park/FactoryType.h"
#include "park/ProducerType.h"

namespace engine {
struct Sprite;
}

namespace Tidewell {

class RefFactory : public RefBase {
 public:
  static constexpr std::string_view kTablePath = "Refdata/Factory";

  int Index = 0;
  std::string PrefabName;
  std::vector<ProducerType> ProducerTypes;
  Tidewell::FactoryType FactoryType = Tidewell::FactoryType::A;
  int MaxBlockLV = 0;
  float UnlockCost = 0.0f;
  std::string Thumbnail;
  std::string Name;

  // The rows by Index, in table order; filled by the table loader.
  inline static RefDictionary<int, RefFactory> cacheMap;

  std::string_view GetFirstKeyName() const override { return "Index"; }
  // An item of "ProducerTypes" that is not exactly a block type's name (a blank included) fails the row,
  // which the loader then skips, after a line naming the table, row and column.
  void LoadByLine(const TableRow& row, int rowLine) override;

  // The park's picture under the project's "RefTextures/"; null when there is none.
  const engine::Sprite* ThumbnailSprite() const;

  // The row, or null after the error "error RefMap key:" + id.
  static const RefFactory* GetRef(int id);
  static void Reset() { cacheMap.Clear(); }
};

}  // namespace Tidewell
