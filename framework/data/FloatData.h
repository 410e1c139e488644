#pragma once
// A float data value.

#include "framework/data/Data.h"

namespace Pebblekit {

class FloatData : public Data<float> {
 public:
  using Data<float>::Data;
};

}  // namespace Pebblekit
