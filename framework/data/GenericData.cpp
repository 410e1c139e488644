#include "framework/data/GenericData.h"

#include <utility>

namespace Pebblekit {

void GenericData::AddOperator(std::shared_ptr<DataOperator> op) {
  if (!op) return;
  const std::type_info& type = GetValueType();
  // The operator lives in `operators` as long as this data, so the raw pointer stays good.
  DataOperator* target = op.get();
  SubscribeImmediate(ObjectAction([target, &type](const std::any& value) { target->OnValueUpdate(value, type); }),
                     true);
  op->valueOperation = DataOperator::ValueOperation(*this, [this](const std::any& value) { SetValue(value); });
  op->Init(type);
  operators.push_back(std::move(op));
}

}  // namespace Pebblekit
