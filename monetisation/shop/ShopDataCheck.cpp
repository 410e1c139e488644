/*
 * Walks the loaded shop table and logs what would stop a sale, counting as it goes. Row faults
 * were worked out at load and are only read here, so the table must be loaded first.
 */
#include "monetisation/shop/ShopDataCheck.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "monetisation/shop/RefShop.h"

namespace {

constexpr int kNamedItems[] = {1, 4, 5, 6, 7, 8};

}  // namespace

int CheckShopData() {
  int problems = 0;
  auto add = [&problems](const std::string& line) {
    engine::Log::Error(line);
    ++problems;
  };
  for (const auto& [itemID, row] : RefShop::cacheMap) {
    if (const auto& fault = row->GrantFault()) {
      add(engine::Culture::Format("{0} row {1} column {2}: {3}", RefShop::kTablePath, row->line, fault->column,
                                  fault->reason));
    }
  }
  // A missing row has no entry to carry a fault, so these ids are looked up one by one.
  for (const int itemID : kNamedItems) {
    if (!RefShop::cacheMap.Contains(itemID)) {
      add(engine::Culture::Format("{0} column ItemId: no row for item {1}", RefShop::kTablePath, itemID));
    }
  }
  return problems;
}
