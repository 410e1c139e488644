#pragma once
// Member <-> name tables for enumerations that travel by name (preference keys, table cells, ad placements).
//
// Declare with TIDEWELL_ENUM(Name, Underlying, A = 0, B, C = 5) at namespace scope, or TIDEWELL_NESTED_ENUM
// inside a class. Explicit values must be integer literals (decimal, or hex with 0x, optionally negative);
// a member without one follows the previous member, as in C++.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// The parsed declaration of one enumeration, by underlying value.
class EnumTableData {
 public:
  struct Entry {
    std::int64_t value;
    std::string name;
  };

  EnumTableData(std::string_view typeName, std::string_view declaration);

  std::string_view TypeName() const { return typeName_; }
  const std::vector<Entry>& Entries() const { return entries_; }
  // The first member with this value.
  const Entry* Find(std::int64_t value) const;
  // A member name, ignoring ASCII case when asked, or a decimal integer (blanks and a sign allowed).
  std::optional<std::int64_t> Parse(std::string_view text, bool ignoreCase) const;

 private:
  std::string typeName_;
  std::vector<Entry> entries_;
};

template <typename E>
class EnumTable {
 public:
  EnumTable(std::string_view typeName, std::string_view declaration) : data_(typeName, declaration) {}

  std::string_view TypeName() const { return data_.TypeName(); }
  std::size_t Count() const { return data_.Entries().size(); }
  E ValueAt(std::size_t index) const { return static_cast<E>(data_.Entries()[index].value); }
  std::string_view NameAt(std::size_t index) const { return data_.Entries()[index].name; }

  bool IsDefined(E value) const { return data_.Find(static_cast<std::int64_t>(value)) != nullptr; }
  // The member's name; a value that is no member gives its decimal number.
  std::string Name(E value) const {
    const auto* entry = data_.Find(static_cast<std::int64_t>(value));
    return entry ? entry->name : std::to_string(static_cast<std::int64_t>(value));
  }
  // A member name, or a decimal number within the range of E's underlying type.
  std::optional<E> Parse(std::string_view text, bool ignoreCase = true) const {
    using Underlying = std::underlying_type_t<E>;
    const auto v = data_.Parse(text, ignoreCase);
    if (!v || !std::in_range<Underlying>(*v)) return std::nullopt;
    return static_cast<E>(*v);
  }

 private:
  EnumTableData data_;
};

// The table of E, found by argument-dependent lookup of the function the declaring macro defines.
template <typename E>
const EnumTable<E>& EnumTableFor() {
  return EnumTableOf(E{});
}

template <typename E>
std::string EnumName(E value) {
  return EnumTableFor<E>().Name(value);
}

template <typename E>
std::optional<E> ParseEnum(std::string_view text, bool ignoreCase = true) {
  return EnumTableFor<E>().Parse(text, ignoreCase);
}

}  // namespace engine

#define TIDEWELL_ENUM(Name, Underlying, ...)                                     \
  enum class Name : Underlying { __VA_ARGS__ };                                  \
  inline const ::engine::EnumTable<Name>& EnumTableOf(Name) {                    \
    static const ::engine::EnumTable<Name> table(#Name, #__VA_ARGS__);           \
    return table;                                                                \
  }

#define TIDEWELL_NESTED_ENUM(Name, Underlying, ...)                              \
  enum class Name : Underlying { __VA_ARGS__ };                                  \
  friend const ::engine::EnumTable<Name>& EnumTableOf(Name) {                    \
    static const ::engine::EnumTable<Name> table(#Name, #__VA_ARGS__);           \
    return table;                                                                \
  }
