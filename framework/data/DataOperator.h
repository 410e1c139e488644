#pragma once
// A listener attached to a data value that can also write the value back (through valueOperation, which
// the data sets when the operator is added). Products supply their own.

#include <any>
#include <typeinfo>

#include "engine/core/Delegate.h"

namespace Pebblekit {

class DataOperator {
 public:
  using ValueOperation = engine::Delegate<void(const std::any&)>;

  virtual ~DataOperator() = default;
  virtual void Init(const std::type_info& type) = 0;
  virtual void OnValueUpdate(const std::any& value, const std::type_info& type) = 0;

  // Writes a value into the data this operator is attached to; does nothing once that data is gone.
  ValueOperation valueOperation;
};

}  // namespace Pebblekit
