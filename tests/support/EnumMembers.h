#pragma once
// Checks an enumeration's name table against the members and values it must have, in order.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/EnumTable.h"

namespace testsupport {

struct EnumMember {
  std::string_view name;
  std::int64_t value;
};

inline std::string WithCase(std::string_view text, bool upper) {
  std::string out(text);
  for (char& c : out) {
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Every member by position, name and value; each name parses in any case, and so does its decimal value.
template <typename E>
void ExpectEnumMembers(std::string_view typeName, std::initializer_list<EnumMember> expected) {
  SCOPED_TRACE(std::string(typeName));
  const auto& table = engine::EnumTableFor<E>();
  EXPECT_EQ(table.TypeName(), typeName);
  ASSERT_EQ(table.Count(), expected.size());
  std::size_t index = 0;
  for (const EnumMember& m : expected) {
    SCOPED_TRACE(std::string(m.name));
    const E member = static_cast<E>(m.value);
    EXPECT_EQ(table.NameAt(index), m.name);
    EXPECT_EQ(static_cast<std::int64_t>(table.ValueAt(index)), m.value);
    EXPECT_TRUE(table.IsDefined(member));
    EXPECT_EQ(engine::EnumName(member), m.name);
    EXPECT_EQ(engine::ParseEnum<E>(m.name), member);
    EXPECT_EQ(engine::ParseEnum<E>(WithCase(m.name, true)), member);
    EXPECT_EQ(engine::ParseEnum<E>(WithCase(m.name, false)), member);
    EXPECT_EQ(engine::ParseEnum<E>(std::to_string(m.value)), member);
    ++index;
  }
}

}  // namespace testsupport
