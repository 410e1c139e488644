/*
 * Pins down four core pieces: tables that map enum members to names and back, dotted type names, a
 * map that keeps insertion order, and the random source. The enum and type-name tests use sample
 * types declared at the top, since their results depend on how and where a type is declared. The
 * random source is reached through static calls and keeps its state between them, so both of its
 * tests seed it before drawing, and the scripted one ends with no script left over.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/EnumTable.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/core/TypeName.h"

namespace Tidewell {
class FactoryDataMgr {};
// Next has no initialiser and takes 89, one past Far. The table must follow the compiler's
// numbering and not the position in the list.
TIDEWELL_ENUM(Sparse, int, Zero = 0, Far = 88, Next, Neg = -3, Hex = 0x10)
}  // namespace Tidewell

struct Holder {
  TIDEWELL_NESTED_ENUM(Kind, int, Alpha, Beta)
};

TEST(EnumTable, NamesValuesAndParsing) {
  using Tidewell::Sparse;
  struct Case {
    Sparse value;
    const char* name;
  } cases[] = {{Sparse::Zero, "Zero"}, {Sparse::Far, "Far"}, {Sparse::Next, "Next"},
               {Sparse::Neg, "Neg"}, {Sparse::Hex, "Hex"}};
  for (const Case& c : cases) {
    EXPECT_EQ(engine::EnumName(c.value), c.name);
    EXPECT_EQ(engine::ParseEnum<Sparse>(c.name), c.value);
  }
  EXPECT_EQ(static_cast<int>(Sparse::Next), 89);
  EXPECT_EQ(engine::ParseEnum<Sparse>("far"), Sparse::Far);
  EXPECT_EQ(engine::ParseEnum<Sparse>("far", false), std::nullopt);
  // Text holding a number is accepted as well, with the blanks around it ignored.
  EXPECT_EQ(engine::ParseEnum<Sparse>(" 89 "), Sparse::Next);
  EXPECT_EQ(engine::ParseEnum<Sparse>("-3"), Sparse::Neg);
  EXPECT_EQ(engine::ParseEnum<Sparse>("nope"), std::nullopt);
  // A number outside int fails rather than wrapping round onto a member.
  EXPECT_EQ(engine::ParseEnum<Sparse>("4294967384"), std::nullopt);
  // The lowest int is in range though no member has it, so parsing gives an unnamed value instead
  // of failing.
  EXPECT_EQ(engine::ParseEnum<Sparse>("-2147483648"), static_cast<Sparse>(std::numeric_limits<int>::min()));
  EXPECT_EQ(engine::ParseEnum<Sparse>("-2147483649"), std::nullopt);
  EXPECT_EQ(engine::EnumName(static_cast<Sparse>(7)), "7");
  EXPECT_EQ(engine::EnumTableFor<Sparse>().TypeName(), "Sparse");
  EXPECT_EQ(engine::EnumName(Holder::Kind::Beta), "Beta");
}

TEST(TypeName, NamespacesJoinedWithDots) {
  EXPECT_EQ(engine::TypeName<Tidewell::FactoryDataMgr>(), "Tidewell.FactoryDataMgr");
  EXPECT_EQ(engine::TypeName<Holder>(), "Holder");
}

TEST(OrderedMap, KeepsInsertionOrderAndPlaceOnReplace) {
  engine::OrderedMap<std::string, int> map;
  map.Set("b", 1);
  map.Set("a", 2);
  map.Set("c", 3);
  // The key b exists already, so its value changes and its first place stays.
  map.Set("b", 10);
  EXPECT_FALSE(map.TryAdd("a", 99));
  std::vector<std::string> keys;
  for (const auto& [k, v] : map) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(*map.Find("b"), 10);
  EXPECT_TRUE(map.Remove("a"));
  // Removing a closes the gap: c moves from index 2 to 1, and lookup by key must follow it.
  EXPECT_EQ(map.At(1).first, "c");
  EXPECT_EQ(*map.Find("c"), 3);
  EXPECT_EQ(map.Find("a"), nullptr);
}

TEST(OrderedMap, KeysRemovedAndAddedAgainKeepOrderLookupsAndCopies) {
  engine::OrderedMap<int, int> map;
  for (int key = 0; key < 4; ++key) map.Set(key, key * 10);
  // Each round drops the oldest key and appends a new one, so 0 1 2 3 ends as 3 10 11 12, with
  // positions shifting on each removal.
  for (int round = 0; round < 3; ++round) {
    EXPECT_TRUE(map.Remove(round));
    map.Set(round + 10, round);
  }
  std::vector<int> keys;
  for (const auto& [k, v] : map) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<int>{3, 10, 11, 12}));
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(*map.Find(keys[i]), map.At(i).second);
  EXPECT_EQ(map.Find(0), nullptr);
  // Taken before the changes below, so it must still hold 11 and not see 20.
  const engine::OrderedMap<int, int> copy = map;
  map.Remove(11);
  map.Set(20, 5);
  EXPECT_EQ(copy.Size(), 4u);
  EXPECT_EQ(*copy.Find(11), 1);
  EXPECT_EQ(copy.Find(20), nullptr);
  EXPECT_EQ(*map.Find(20), 5);
  EXPECT_EQ(map.At(3).first, 20);
}

TEST(Random, SameSeedSameSequenceAndRanges) {
  engine::Random::Seed(2199032);
  std::vector<int> first;
  for (int i = 0; i < 50; ++i) first.push_back(engine::Random::Range(0, 10));
  engine::Random::Seed(2199032);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(engine::Random::Range(0, 10), first[static_cast<size_t>(i)]);
  for (int v : first) {
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 10);
  }
  // An empty int range gives its lower bound.
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
  for (int i = 0; i < 1000; ++i) {
    const float f = engine::Random::Range(2.0f, 3.0f);
    EXPECT_GE(f, 2.0f);
    EXPECT_LE(f, 3.0f);
    EXPECT_LE(engine::Random::PointInUnitSphere().SqrMagnitude(), 1.0f);
  }
}

TEST(Random, ScriptedFractionsComeFirstThenTheGeneratorResumes) {
  engine::Random::Seed(7);
  const int unscripted = engine::Random::Range(0, 1000);
  engine::Random::Seed(7);
  engine::Random::Script({0.0f, 1.0f, 0.5f, 1.0f, 0.25f, 2.0f});
  // Each scripted draw uses up one fraction. For ints 0.5 of 0 to 2 gives 1; for floats 1.0
  // reaches the upper bound itself, 15.
  EXPECT_EQ(engine::Random::Range(3, 7), 3);
  EXPECT_EQ(engine::Random::Range(3, 7), 6) << "1 draws the last member of an int range";
  EXPECT_EQ(engine::Random::Range(0, 2), 1);
  EXPECT_EQ(engine::Random::Range(5.0f, 15.0f), 15.0f);
  EXPECT_EQ(engine::Random::Range(0.0f, 4.0f), 1.0f);
  EXPECT_EQ(engine::Random::value(), 1.0f) << "fractions are clamped to [0, 1]";
  EXPECT_EQ(engine::Random::ScriptLeft(), 0u);
  EXPECT_EQ(engine::Random::Range(0, 1000), unscripted) << "the script leaves the generator untouched";
  engine::Random::Script({0.5f});
  engine::Random::ClearScript();
  EXPECT_EQ(engine::Random::ScriptLeft(), 0u);
}
