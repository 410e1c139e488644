/*
 * Checks the typed keys that cache one saved value each and store it under a name in the
 * preference store. A key reads its entry on construction, falling back to a default, and SetVal
 * updates the cache, writes the entry and then raises the change events. Tests plant entries and
 * build keys over them, or set keys and look at the raw stored text, which pins the exact save
 * format of each class. CfgPublicData holds the list of names in use, shared by all keys, so tests
 * that build a second key for a name reset it first unless the clash itself is being tested.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/WallClock.h"
#include "framework/FrameworkTest.h"
#include "framework/check/CheckStatus.h"
#include "framework/prefs/BoolCfgKey.h"
#include "framework/prefs/DoubleCfgKey.h"
#include "framework/prefs/DoubleListCfgKey.h"
#include "framework/prefs/EnumCfgKey.h"
#include "framework/prefs/FloatCfgKey.h"
#include "framework/prefs/IntCfgKey.h"
#include "framework/prefs/IntDayCfgKey.h"
#include "framework/prefs/IntListCfgKey.h"
#include "framework/prefs/LongCfgKey.h"
#include "framework/prefs/StrListCfgKey.h"
#include "framework/prefs/StringCfgKey.h"

using namespace Pebblekit;
using Ints = std::vector<std::int32_t>;
using Doubles = std::vector<double>;
using Strs = std::vector<std::string>;

namespace {

class CfgKeyTest : public FrameworkTest {};

}  // namespace

// Each key class must read the entry already in the store when it is made (a saved game).
TEST_F(CfgKeyTest, EveryKeyClassReadsTheValueAlreadyStored) {
  Store().SetInt("b", 1);
  Store().SetInt("i", -42);
  Store().SetFloat("f", 2.5f);
  Store().SetString("s", "hello");
  // This is 2^53 + 1, which a double can't represent, so reading it back exactly shows that the
  // text is parsed as an integer.
  Store().SetString("l", "9007199254740993");
  Store().SetString("d", "1.23456789012346E+18");
  // Member names are matched without regard to case: this text reads as Fail_MAX.
  Store().SetString("e", "fail_max");
  Store().SetString("il", "3,-4,5");
  Store().SetString("dl", "0.5,1E+20");
  // Text lists are separated by two commas, where number lists use one.
  Store().SetString("sl", "x,,y");

  EXPECT_TRUE(BoolCfgKey("b", false).Val());
  EXPECT_EQ(IntCfgKey("i", 0).Val(), -42);
  EXPECT_EQ(FloatCfgKey("f", 0.0f).Val(), 2.5f);
  EXPECT_EQ(StringCfgKey("s", "").Val(), "hello");
  EXPECT_EQ(LongCfgKey("l", 0).Val(), 9007199254740993LL);
  EXPECT_EQ(DoubleCfgKey("d", 0.0).Val(), 1.23456789012346e18);
  EXPECT_EQ(EnumCfgKey<CheckStatus>("e", CheckStatus::Fail).Val(), CheckStatus::Fail_MAX);
  EXPECT_EQ(IntListCfgKey("il", {}).Val(), (Ints{3, -4, 5}));
  EXPECT_EQ(DoubleListCfgKey("dl", {}).Val(), (Doubles{0.5, 1e20}));
  EXPECT_EQ(StrListCfgKey("sl", {}).Val(), (Strs{"x", "y"}));
}

TEST_F(CfgKeyTest, EveryKeyClassWritesItsExactStoredForm) {
  BoolCfgKey b("b", true);
  IntCfgKey i("i", 0);
  FloatCfgKey f("f", 0.0f);
  StringCfgKey s("s", "x");
  LongCfgKey l("l", 0);
  DoubleCfgKey d("d", 0.0);
  EnumCfgKey<CheckStatus> e("e", CheckStatus::Success);
  IntListCfgKey il("il", {});
  DoubleListCfgKey dl("dl", {});
  StrListCfgKey sl("sl", {});

  b.SetVal(false);
  i.SetVal(-7);
  f.SetVal(0.1f);
  s.SetVal("");
  // Written as a subtraction because 9223372036854775808 does not fit in a long long, and the
  // minus sign is only applied to the finished literal.
  l.SetVal(-9223372036854775807LL - 1);
  d.SetVal(12.5);
  e.SetVal(CheckStatus::Fail_ForceAD);
  il.SetVal({1, -2, 30});
  dl.SetVal({0.0001, 5e-05, 1e15});
  // The empty item is kept when writing: "a", nothing and "b" joined by double commas give four
  // commas in a row.
  sl.SetVal({"a", "", "b"});

  EXPECT_EQ(Store().KindOf("b"), engine::PrefKind::Int);
  // The fallback 9 tells a stored 0 from a missing entry; the "absent" fallback for the text key
  // below does the same for an empty string.
  EXPECT_EQ(Store().GetInt("b", 9), 0);
  EXPECT_EQ(Store().GetInt("i"), -7);
  EXPECT_EQ(Store().KindOf("f"), engine::PrefKind::Float);
  EXPECT_EQ(Store().GetFloat("f"), 0.1f);
  EXPECT_EQ(Store().KindOf("s"), engine::PrefKind::Text);
  EXPECT_EQ(Store().GetString("s", "absent"), "");
  EXPECT_EQ(Store().GetString("l"), "-9223372036854775808");
  EXPECT_EQ(Store().GetString("d"), "12.5");
  EXPECT_EQ(Store().GetString("e"), "Fail_ForceAD");
  EXPECT_EQ(Store().GetString("il"), "1,-2,30");
  // Small and large numbers switch to an exponent with a capital E, a sign and at least two
  // digits, while 0.0001 stays in plain form.
  EXPECT_EQ(Store().GetString("dl"), "0.0001,5E-05,1E+15");
  EXPECT_EQ(Store().GetString("sl"), "a,,,,b");

  // A value that is no member travels as its number.
  e.SetVal(static_cast<CheckStatus>(99));
  EXPECT_EQ(Store().GetString("e"), "99");
  EXPECT_EQ(EnumCfgKey<CheckStatus>("e2", CheckStatus::Success).Val(), CheckStatus::Success);
  // A plain number in the text is read back as that value even though no member has it, so the
  // write above survives a round trip.
  Store().SetString("e3", "99");
  EXPECT_EQ(EnumCfgKey<CheckStatus>("e3", CheckStatus::Fail).Val(), static_cast<CheckStatus>(99));
}

TEST_F(CfgKeyTest, FreshStoreReadsDefaultsThroughTheirStoredForms) {
  EXPECT_TRUE(BoolCfgKey("b", true).Val());
  EXPECT_EQ(IntCfgKey("i", 3).Val(), 3);
  EXPECT_EQ(LongCfgKey("l", -5).Val(), -5);
  EXPECT_EQ(EnumCfgKey<CheckStatus>("e", CheckStatus::Fail_Wait).Val(), CheckStatus::Fail_Wait);
  // A double default passes through its 15-digit text.
  EXPECT_EQ(DoubleCfgKey("d", 0.12345678901234567).Val(), 0.123456789012346);
  EXPECT_EQ(IntListCfgKey("il", {7}).Val(), Ints{7});
  EXPECT_EQ(StrListCfgKey("sl", {"q"}).Val(), Strs{"q"});
  // Reading a default does not put it into the store.
  EXPECT_FALSE(Store().HasKey("d"));
}

TEST_F(CfgKeyTest, UnreadableStoredTextFallsBackPerClass) {
  // For a bool only a stored integer 1 counts as true. Both 2 and the text "1" read as false here,
  // despite the default of true.
  Store().SetInt("b2", 2);
  Store().SetString("bt", "1");
  Store().SetString("labc", "abc");
  // One more than the largest 64-bit value, so it can't be read and gives 0.
  Store().SetString("lover", "9223372036854775808");
  Store().SetString("lblank", "  -12 ");
  Store().SetString("dabc", "abc");
  Store().SetString("denum", "fail_nosuch");
  Store().SetString("il", "1,,x,2");
  Store().SetString("ilblank", "  ");
  Store().SetString("dl", "1.5,abc,,2E+20");
  Store().SetString("slempty", "");
  // The text splits at the first double comma into an empty item, which is dropped, and ",x". The
  // list {",", "x"} would be written as this same text.
  Store().SetString("slcomma", ",,,x");

  EXPECT_FALSE(BoolCfgKey("b2", true).Val());
  EXPECT_FALSE(BoolCfgKey("bt", true).Val());
  // The entry exists but can't be read, so the result is 0 and not the default 5. The default is
  // for missing entries.
  EXPECT_EQ(LongCfgKey("labc", 5).Val(), 0);
  EXPECT_EQ(LongCfgKey("lover", 5).Val(), 0);
  EXPECT_EQ(LongCfgKey("lblank", 5).Val(), -12);
  EXPECT_EQ(DoubleCfgKey("dabc", 5.0).Val(), 0.0);
  // An unknown member name gives Success, again not the default that was passed.
  EXPECT_EQ(EnumCfgKey<CheckStatus>("denum", CheckStatus::Fail).Val(), CheckStatus::Success);
  // Empty and unreadable items are skipped and the rest keep their order.
  EXPECT_EQ(IntListCfgKey("il", {7}).Val(), (Ints{1, 2}));
  // Blank text holds no number at all, and for this class that means the default.
  EXPECT_EQ(IntListCfgKey("ilblank", {7}).Val(), Ints{7});
  EXPECT_EQ(DoubleListCfgKey("dl", {}).Val(), (Doubles{1.5, 2e20}));
  // An empty text list is an empty list, not the default.
  EXPECT_TRUE(StrListCfgKey("slempty", {"q"}).Val().empty());
  // An item that begins with "," does not come back as written.
  EXPECT_EQ(StrListCfgKey("slcomma", {}).Val(), Strs{",x"});
}

TEST_F(CfgKeyTest, DoubleKeepsFifteenDigitsAndExponentFormsRoundTrip) {
  // The value that is set, the text it must be stored as, and what a new key reads from that text.
  // The last differs from the first where 15 digits are too few: 0.1 + 0.2 is slightly more than
  // 0.3 but is stored as "0.3".
  struct Case {
    double value;
    const char* stored;
    double readBack;
  };
  const Case cases[] = {
      {1e20, "1E+20", 1e20},
      {0.1 + 0.2, "0.3", 0.3},
      {1234567890123456789.0, "1.23456789012346E+18", 1.23456789012346e18},
      {-2.5e-7, "-2.5E-07", -2.5e-7},
      {0.0, "0", 0.0},
      // The 15-digit form of the largest doubles lies just past the largest double.
      {std::numeric_limits<double>::max(), "1.79769313486232E+308", std::numeric_limits<double>::max()},
      {-std::numeric_limits<double>::max(), "-1.79769313486232E+308", -std::numeric_limits<double>::max()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    CfgPublicData::Reset();
    DoubleCfgKey key("money", 0.0);
    key.SetVal(c.value);
    EXPECT_EQ(Store().GetString("money"), c.stored);
    // The stored entry survives this reset, so the next key has to parse the text and can't rely
    // on the first key's cache.
    CfgPublicData::Reset();
    EXPECT_EQ(DoubleCfgKey("money", 0.0).Val(), c.readBack);
  }
}

TEST_F(CfgKeyTest, DoubleListItemsAtTheTopOfTheRangeReadBack) {
  const double max = std::numeric_limits<double>::max();
  // The text form of the largest double lies beyond the range, so each such item has to come back
  // as the limit with its sign, not be skipped as unreadable.
  DoubleListCfgKey("prices", {}).SetVal({max, 1.5, -max});
  EXPECT_EQ(Store().GetString("prices"), "1.79769313486232E+308,1.5,-1.79769313486232E+308");
  CfgPublicData::Reset();
  EXPECT_EQ(DoubleListCfgKey("prices", {}).Val(), (Doubles{max, 1.5, -max}));
}

// What the keys write must come back from the save file after a restart, each class in its own form.
TEST_F(CfgKeyTest, EveryKeyClassSurvivesARestartThroughTheSaveFile) {
  // The process id keeps test runs at the same time out of each other's folder, and the removal
  // below clears what an aborted run may have left.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("tidewell-cfgkey-restart-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  const std::filesystem::path file = folder / "prefs.db";
  // The day key stores the current day along with its number, so the clock is fixed to make that
  // text predictable and to keep writing and reading on the same day.
  engine::FakeWallClock clock{{2024, 3, 5, 12, 0, 0}};
  const double max = std::numeric_limits<double>::max();

  engine::PrefStore::SetCurrent(engine::PrefStore::OpenFile(file));
  BoolCfgKey("b", true).SetVal(false);
  IntCfgKey("i", 0).SetVal(std::numeric_limits<std::int32_t>::min());
  FloatCfgKey("f", 0.0f).SetVal(0.1f);
  StringCfgKey("s", "").SetVal("Wasserrutsche, 水上乐园");
  LongCfgKey("l", 0).SetVal(std::numeric_limits<std::int64_t>::max());
  DoubleCfgKey("d", 0.0).SetVal(max);
  DoubleCfgKey("d15", 0.0).SetVal(1.5e20);
  EnumCfgKey<CheckStatus>("e", CheckStatus::Success).SetVal(CheckStatus::Fail_MAX);
  IntListCfgKey("il", {7}).SetVal({3, -4, 5});
  DoubleListCfgKey("dl", {}).SetVal({0.0001, 1e15});
  StrListCfgKey("sl", {}).SetVal({"a", "b c"});
  IntDayCfgKey("day", 0).SetVal(-3);
  // The rest reads the file, so without a successful save there is nothing left to test.
  ASSERT_TRUE(Store().Save());

  CfgPublicData::Reset();
  // A second store opened on the same file plays the restart: it holds only what was saved.
  engine::PrefStore::SetCurrent(engine::PrefStore::OpenFile(file));
  // Each default passed from here on differs from what was written, so a match can only come from
  // the file.
  EXPECT_FALSE(BoolCfgKey("b", true).Val());
  EXPECT_EQ(IntCfgKey("i", 0).Val(), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(FloatCfgKey("f", 0.0f).Val(), 0.1f);
  EXPECT_EQ(StringCfgKey("s", "").Val(), "Wasserrutsche, 水上乐园");
  EXPECT_EQ(LongCfgKey("l", 0).Val(), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(DoubleCfgKey("d", 0.0).Val(), max);
  EXPECT_EQ(DoubleCfgKey("d15", 0.0).Val(), 1.5e20);
  EXPECT_EQ(EnumCfgKey<CheckStatus>("e", CheckStatus::Success).Val(), CheckStatus::Fail_MAX);
  EXPECT_EQ(IntListCfgKey("il", {7}).Val(), (Ints{3, -4, 5}));
  EXPECT_EQ(DoubleListCfgKey("dl", {}).Val(), (Doubles{0.0001, 1e15}));
  EXPECT_EQ(StrListCfgKey("sl", {}).Val(), (Strs{"a", "b c"}));
  EXPECT_EQ(IntDayCfgKey("day", 0).Val(), -3);
  EXPECT_EQ(Store().KindOf("f"), engine::PrefKind::Float);
  EXPECT_EQ(Store().GetString("day"), "2024_03_05__-3");

  // The current store is replaced before the folder is deleted, so that it no longer refers to a
  // file that is gone.
  engine::PrefStore::SetCurrent(engine::PrefStore::InMemory());
  std::filesystem::remove_all(folder);
}

TEST_F(CfgKeyTest, AssignmentWritesFirstThenRaisesBothEventsEvenWhenUnchanged) {
  IntCfgKey key("lv", 4);
  std::vector<std::string> seen;
  // The handler reads the store itself, which shows that the new value was written before the
  // event was raised.
  key.OnChange += [&](const std::int32_t& now, const std::int32_t& old) {
    seen.push_back("change " + std::to_string(now) + " " + std::to_string(old) + " stored " +
                   std::to_string(Store().GetInt("lv")));
  };
  key.OnChange0 += [&] { seen.push_back("change0"); };
  // Subscribed after the OnChange0 handler but called before it, because all OnChange handlers run
  // first.
  key.OnChange += [&](const std::int32_t&, const std::int32_t&) { seen.push_back("second"); };

  key.SetVal(5);
  // Assigning the same value is not filtered out: the events come again, with 5 as both the new
  // and the old value.
  key.SetVal(5);
  EXPECT_EQ(seen, (std::vector<std::string>{"change 5 4 stored 5", "second", "change0", "change 5 5 stored 5", "second",
                                            "change0"}));
  EXPECT_EQ(key.Val(), 5);
}

TEST_F(CfgKeyTest, ListEditedInPlaceIsWrittenBySaveWithoutEvents) {
  IntListCfgKey ids("ids", {7});
  int events = 0;
  ids.OnChange0 += [&] { ++events; };
  // This changes the cached list only. The key can't notice such an edit, so nothing is stored
  // until Save is called.
  ids.MutableVal().push_back(8);
  EXPECT_FALSE(Store().HasKey("ids"));
  ids.Save();
  EXPECT_EQ(Store().GetString("ids"), "7,8");
  EXPECT_EQ(events, 0);
  // The default is a value of its own, untouched by edits of the cache.
  EXPECT_EQ(ids.mDefaultVal(), Ints{7});

  ids.SetVal({});
  EXPECT_EQ(Store().GetString("ids"), "");
  CfgPublicData::Reset();
  // An empty number list is stored as empty text, which the next key takes for its default {7}.
  EXPECT_EQ(IntListCfgKey("ids", {7}).Val(), Ints{7});
}

TEST_F(CfgKeyTest, DefaultChangeRereadsWithoutEventOrWrite) {
  IntCfgKey spins("spins", 1);
  int events = 0;
  spins.OnChange0 += [&] { ++events; };
  // With no entry in the store, changing the default also changes the value, from 1 to 3.
  spins.SetDefaultVal(3);
  EXPECT_EQ(spins.Val(), 3);
  EXPECT_FALSE(Store().HasKey("spins"));
  Store().SetInt("spins", 9);
  // The key does not see a direct write to the store until it reads again. This call makes it do
  // so, and the stored 9 beats the new default 4.
  spins.SetDefaultVal(4);
  EXPECT_EQ(spins.Val(), 9);
  EXPECT_EQ(events, 0);
}

TEST_F(CfgKeyTest, SecondKeyWithSameNameLogsAndStillWorks) {
  engine::LogCapture log;
  IntCfgKey first("Fac_1_Coin", 0);
  IntCfgKey second("Fac_1_Coin", 0);
  EXPECT_EQ(log.Count("CfgKey has existed Fac_1_Coin!"), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CfgKey has existed Fac_1_Coin!"));
  EXPECT_EQ(CfgPublicData::mCfgKeys, Strs{"Fac_1_Coin"});
  first.SetVal(1);
  second.SetVal(2);
  // Keys of the same name share the entry but not the cache: first still holds 1, while the store
  // has the last write, 2.
  EXPECT_EQ(first.Val(), 1);
  EXPECT_EQ(Store().GetInt("Fac_1_Coin"), 2);
}

TEST_F(CfgKeyTest, ClearDataDeletesEntryAndNameButKeepsCache) {
  IntCfgKey a("a", 0);
  IntCfgKey b("b", 0);
  a.SetVal(6);
  a.ClearData();
  EXPECT_FALSE(Store().HasKey("a"));
  // Only the entry and the registered name are gone; the object goes on with the value it had.
  EXPECT_EQ(a.Val(), 6);
  EXPECT_EQ(CfgPublicData::mCfgKeys, Strs{"b"});

  engine::LogCapture log;
  // The name was given up by ClearData, so this is no clash and nothing is logged. With no entry
  // left, the key starts from its default.
  IntCfgKey again("a", 1);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(again.Val(), 1);
  // The cleared key can still write, and it creates the entry again.
  a.SetVal(7);
  EXPECT_EQ(Store().GetInt("a"), 7);
}

// A key without a name must never reach the store, whatever is called on it. An empty name is still
// registered, once, like any other.
TEST_F(CfgKeyTest, KeyWithoutNameStaysInMemory) {
  engine::LogCapture log;
  // This constructor takes a default but no name, so it registers nothing, unlike the empty name
  // below.
  CfgKey<std::int32_t> bare(5);
  EXPECT_TRUE(CfgPublicData::mCfgKeys.empty());
  IntCfgKey empty("", 5);
  IntCfgKey emptyToo("", 6);
  EXPECT_EQ(CfgPublicData::mCfgKeys, Strs{""});
  EXPECT_EQ(log.Count("CfgKey has existed !"), 1u);
  // Planted to show that a key with an empty name ignores the entry. It is deleted again so that
  // the HasKey check below can only find what the keys wrote.
  Store().SetInt("", 9);
  IntCfgKey readsNothing("", 1);
  EXPECT_EQ(readsNothing.Val(), 1);
  Store().DeleteKey("");

  int events = 0;
  empty.OnChange0 += [&] { ++events; };
  empty.SetVal(8);
  empty.Save();
  // Nothing is stored for this key, so reading again replaces the 8 in memory with the new default
  // 2, and ClearData then leaves that 2 in place.
  empty.SetDefaultVal(2);
  empty.ClearData();
  bare.SetVal(3);
  bare.Save();

  // SetVal raised the only event; Save, the new default and ClearData raise none.
  EXPECT_EQ(events, 1);
  EXPECT_EQ(empty.Val(), 2);
  EXPECT_EQ(bare.Val(), 3);
  EXPECT_FALSE(empty.IsPersistent());
  EXPECT_FALSE(Store().HasKey(""));
  // ClearData forgot the name.
  EXPECT_TRUE(CfgPublicData::mCfgKeys.empty());
}

// A named bare key keeps its value in memory only.
TEST_F(CfgKeyTest, NamedBareKeyRegistersButNeitherReadsNorWrites) {
  // The planted 9 would show up in Val if the base class read the store, and would be overwritten
  // by 2 below if it wrote.
  Store().SetInt("bare", 9);
  CfgKey<std::int32_t> bare("bare", 1);
  EXPECT_EQ(bare.Val(), 1);
  bare.SetVal(2);
  EXPECT_EQ(Store().GetInt("bare"), 9);
  EXPECT_EQ(CfgPublicData::mCfgKeys, Strs{"bare"});
}
