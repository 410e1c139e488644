#pragma once
// The untyped surface of an observable value kept in a data asset: values and subscribers as std::any.

#include <any>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/data/DataOperator.h"

namespace Pebblekit {

class GenericData : public engine::Trackable {
 public:
  using ObjectAction = engine::Delegate<void(const std::any&)>;

  virtual ~GenericData() = default;

  virtual void SubscribeImmediate(ObjectAction action, bool invokeActionOnSubscribe) = 0;
  virtual void Subscribe(ObjectAction action, bool invokeActionOnSubscribe) = 0;
  virtual void Unsubscribe(const ObjectAction& action) = 0;
  virtual std::any GetValue() const = 0;
  // Values of any other type than the data's, and empty ones, are ignored.
  virtual void SetValue(const std::any& obj) = 0;
  virtual void SetValueSilent(const std::any& obj, const ObjectAction& silentSubscriber) = 0;
  virtual void SetCurrentValueAsDefault() = 0;
  virtual void SetDefaultValueAsValue() = 0;
  virtual const std::type_info& GetValueType() const = 0;
  virtual void TriggerUpdate() = 0;

  // Attaches the operator: it hears the current value at once (before its Init) and every change after.
  void AddOperator(std::shared_ptr<DataOperator> op);
  const std::vector<std::shared_ptr<DataOperator>>& Operators() const { return operators; }

 private:
  std::vector<std::shared_ptr<DataOperator>> operators;
};

}  // namespace Pebblekit
