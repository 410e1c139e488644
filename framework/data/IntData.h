#pragma once
// An int data value.

#include "framework/data/Data.h"

namespace Pebblekit {

class IntData : public Data<int> {
 public:
  using Data<int>::Data;
};

}  // namespace Pebblekit
