#pragma once
// One row of the attraction table "Refdata/Producer": a block type's name as the block panel shows it and
// its seat and product templates.

#include <string>
#include <string_view>

#include "framework/refdata/RefBase.h"
#include "park/ProducerType.h"

namespace Tidewell {

class RefProducer : public RefBase {
 public:
  static constexpr std::string_view kTablePath = "Refdata/Producer";

  Tidewell::ProducerType ProducerType = Tidewell::ProducerType::A;
  std::string Name;
  std::string ProducerPrefab;
  std::string ProductPrefab;

  inline static RefDictionary<Tidewell::ProducerType, RefProducer> cacheMap;

  std::string_view GetFirstKeyName() const override { return "ProducerType"; }
  void LoadByLine(const TableRow& row, int rowLine) override;

  // The row, or null (without a log).
  static const RefProducer* GetRef(Tidewell::ProducerType producerType);
  static void Reset() { cacheMap.Clear(); }
};

}  // namespace Tidewell
