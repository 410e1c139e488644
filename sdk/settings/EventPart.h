#pragma once
// One part of a design event, or one property value of a named event, as the text it is sent as:
// numbers in plain "en-US" digits, booleans as "True"/"False".

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Culture.h"
#include "engine/core/OrderedMap.h"

namespace Kestrel {

class EventPart {
 public:
  EventPart(std::string text) : text_(std::move(text)) {}  // NOLINT: implicit on purpose
  EventPart(std::string_view text) : text_(text) {}        // NOLINT
  EventPart(const char* text) : text_(text ? text : "") {}  // NOLINT
  EventPart(bool value) : text_(engine::Culture::FormatBool(value)) {}  // NOLINT
  EventPart(double value) : text_(engine::Culture::FormatDouble(value)) {}  // NOLINT
  EventPart(float value) : text_(engine::Culture::FormatFloat(value)) {}  // NOLINT
  template <std::integral I>
    requires(!std::same_as<I, bool>)
  EventPart(I value) : text_(engine::Culture::FormatInt(static_cast<std::int64_t>(value))) {}  // NOLINT

  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// The properties of a named event, in the order they were added.
using EventProperties = engine::OrderedMap<std::string, EventPart>;

}  // namespace Kestrel
