/*
 * Copies an attraction row's columns into fields and finds rows by block type.
 */
#include "park/model/RefProducer.h"

#include "framework/singleton/SingletonRegistry.h"

namespace Tidewell {

void RefProducer::LoadByLine(const TableRow& row, int rowLine) {
  SingletonRegistry::Track(&RefProducer::Reset);
  RefBase::LoadByLine(row, rowLine);
  ProducerType = GetEnum<Tidewell::ProducerType>("ProducerType");
  Name = GetString("Name");
  ProducerPrefab = GetString("ProducerPrefab");
  ProductPrefab = GetString("ProductPrefab");
}

// Callers must handle null, as ProducerInfo::Prefab does; the row stays with cacheMap, so drop the
// pointer before Reset.
const RefProducer* RefProducer::GetRef(Tidewell::ProducerType producerType) {
  if (const auto* row = cacheMap.Find(producerType)) return row->get();
  return nullptr;
}

}  // namespace Tidewell
