#pragma once
// A member of any enumeration, or none: the untyped enumeration fields of some payloads.
// The receiver reads it as the enumeration it expects.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/EnumTable.h"

class EnumValue {
 public:
  EnumValue() = default;

  template <typename E>
  EnumValue(E member)  // implicit: a member stands for itself
      : type_(&engine::EnumTableFor<E>()), value_(static_cast<std::int64_t>(member)), name_(&NameOf<E>) {}

  bool HasValue() const { return type_ != nullptr; }

  // The member when this holds one of E, else nothing.
  template <typename E>
  std::optional<E> As() const {
    if (type_ != &engine::EnumTableFor<E>()) return std::nullopt;
    return static_cast<E>(value_);
  }

  template <typename E>
  bool Is(E member) const {
    return As<E>() == member;
  }

  // The member name as its enumeration writes it; empty for none.
  std::string Name() const { return name_ ? name_(value_) : std::string(); }

 private:
  template <typename E>
  static std::string NameOf(std::int64_t value) {
    return engine::EnumName(static_cast<E>(value));
  }

  const void* type_ = nullptr;
  std::int64_t value_ = 0;
  std::string (*name_)(std::int64_t) = nullptr;
};
