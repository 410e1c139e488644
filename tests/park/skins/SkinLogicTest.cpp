/*
 * Follows skin items from the draw to the look: boxes and rewards add items, wearing one fills the
 * slot of its type, and the worn grades raise ticket prices and choose the variants an attendant
 * shows. The fixture loads a small skin table first and SkinLogic is created over it, since items
 * point at rows of that table. Items and slots live both in the manager and in the store, so
 * several tests check the two together, and Restart rebuilds the manager from the store alone.
 * Tests that need a gap in the table load a shorter one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/events/EventManager.h"
#include "park/agents/Cashier.h"
#include "park/skins/SkinDataCheck.h"
#include "park/skins/SkinFixture.h"
#include "shell/events/ParkEvents.h"

using engine::LogCapture;
using Tidewell::SkinBuffType;
using Tidewell::SkinGrade;
using Tidewell::SkinInfo;
using Tidewell::SkinLogic;
using Tidewell::SkinType;

namespace {

// Counts change events by being registered as a listener with its address, so it has to be removed
// again before it goes out of scope.
struct ChangeCounter {
  int changes = 0;
  void OnSkinChange(const Tidewell::LGEventSkinChange&) { ++changes; }
};

class SkinLogicTest : public SkinTest {
 protected:
  // The base constructor has already loaded the skin table when this runs, so the manager starts
  // with its rows in place.
  SkinLogicTest() { SkinLogic::Create(); }
};

TEST_F(SkinLogicTest, BoxGradesFollowTheWeightBandsOfTheDrawnValue) {
  engine::Random::Seed(7);
  LogCapture log;
  // The weights add up to 100 and cut the drawn value into bands: 0 to 79 is Common, 80 to 96
  // Rare, 97 to 99 Epic. A 96 is still Rare and a 97 already Epic; the weight of 0 leaves
  // Legendary no band.
  const std::vector<SkinInfo*> items = Skins().RandomBox(300, 80, 17, 3, 0);
  ASSERT_EQ(items.size(), 300u);
  int seen[4] = {};
  std::size_t item = 0;
  for (const engine::LogLine& line : log.Lines()) {
    int x = 0;
    char grade[16] = {};
    // Lines without both fields are skipped. The width of 15 leaves room for the closing zero in
    // the buffer of 16.
    if (std::sscanf(line.text.c_str(), "RandomBox val:%d,skinGrade:%15s", &x, grade) != 2) continue;
    const SkinGrade expected = x < 80 ? SkinGrade::Common : x < 97 ? SkinGrade::Rare : SkinGrade::Epic;
    ASSERT_LT(x, 100);
    EXPECT_EQ(grade, engine::EnumName(expected)) << "x " << x;
    ASSERT_LT(item, items.size());
    // Pairs the n-th logged draw with the n-th item, so it relies on one line per item, logged in
    // the order of the result.
    EXPECT_EQ(items[item++]->mRefSkin->SkinGrade, expected);
    ++seen[static_cast<int>(expected)];
  }
  EXPECT_EQ(item, items.size());
  // Each band has to occur, or its rule would go untested; Epic, the rarest, is expected about 9
  // times in 300 draws.
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[2], 0);
  EXPECT_EQ(Skins().mSkinInfos.size(), 300u);
  EXPECT_EQ(Skins().mKeySkinItemIDs->Val().size(), 300u);
}

TEST_F(SkinLogicTest, BoxesThatCannotDrawGiveFewerOrNoItemsWithAnError) {
  struct Case {
    int num, c, r, e, l;
    std::size_t items;
    const char* error;
  };
  // A count of zero or less gives an empty box, and no message is looked for. Weights that add up
  // to zero, contain a negative one or exceed the int range, as 2147483647 plus 1 does, give an
  // empty box and an error that names them.
  const Case cases[] = {
      {0, 1, 0, 0, 0, 0, nullptr},
      {-3, 1, 0, 0, 0, 0, nullptr},
      {2, 0, 0, 0, 0, 0, "RandomBox weights 0,0,0,0"},
      {2, 5, -10, 0, 0, 0, "RandomBox weights 5,-10,0,0"},
      {2, 2147483647, 1, 0, 0, 0, "RandomBox weights 2147483647,1,0,0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.num);
    LogCapture log;
    EXPECT_EQ(Skins().RandomBox(c.num, c.c, c.r, c.e, c.l).size(), c.items);
    if (c.error) {
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
    }
  }
  // A refused box must not leave items behind in the manager either.
  EXPECT_TRUE(Skins().mSkinInfos.empty());

  // No Legendary cloth or shoes, and once no Legendary at all: those draws are skipped.
  LoadSkins(
      "skin\nIndex\tName\tSkinType\tSkinGrade\tPrefab\tProfit\tSpeed\tBGStr\tIconStr\n"
      "10\tTee\tCloth\tRare\tC1\t9\t0\tBG\tI\n");
  LogCapture log;
  EXPECT_EQ(Skins().RandomBox(3, 0, 0, 0, 1).size(), 0u);
  // Each of the three draws is skipped and reported by itself; the box doesn't give up after the
  // first.
  EXPECT_EQ(log.Count("RandomBox: the skin table has no row of grade Legendary"), 3u);
  EXPECT_TRUE(Skins().SmallHatReward().empty());
  EXPECT_EQ(log.Count("SmallHatReward: the skin table has no Common hat"), 2u);
  // The same short table still serves a grade it has, so the gaps above affect only their own
  // draws.
  EXPECT_EQ(Skins().RandomBox(2, 0, 1, 0, 0).size(), 2u);
}

TEST_F(SkinLogicTest, TheSmallHatRewardIsTwoCommonHatsAddedInWinningOrder) {
  const std::vector<SkinInfo*> hats = Skins().SmallHatReward();
  ASSERT_EQ(hats.size(), 2u);
  // Row 1 is the only Common hat in the table, so both hats share a row and differ only in their
  // item id.
  for (const SkinInfo* hat : hats) EXPECT_EQ(hat->mSkinID(), 1);
  EXPECT_EQ(Skins().mKeySkinItemIDs->Val(), (std::vector<int>{hats[0]->mItemID, hats[1]->mItemID}));
  EXPECT_NE(hats[0]->mItemID, hats[1]->mItemID);
  EXPECT_EQ(Store().GetInt(engine::Culture::Format("Skin_{0}_SkinID", hats[1]->mItemID)), 1);
}

TEST_F(SkinLogicTest, WornItemsRaiseTheTicketPriceByTheirGradesSinglePrecisionFactors) {
  LoadTables(parktest::kThreeParks);
  Tidewell::FactoryDataMgr& parks = StartParks();
  Tidewell::ProducerBlockInfo& block = *parks.CurFactoryInfo()->BlockOfType(Tidewell::ProducerType::A);
  // Read before anything is worn, so it is the price without any skin bonus.
  const double base = block.UnitPrice();
  EXPECT_EQ(Skins().mEffectDesc(), "");

  Add(4).Wear();
  Add(10).Wear();
  // The Legendary hat brings 0.77 and 0.04, the Common cloth 0.02 and 0.01, together 0.84 of the
  // base price. The factors are widened from float to double before multiplying, because 0.77f and
  // 0.77 differ by more than the comparison allows.
  const double expected = base * static_cast<double>(0.77f) + base * static_cast<double>(0.04f) +
                          base * static_cast<double>(0.02f) + base * static_cast<double>(0.01f);
  EXPECT_DOUBLE_EQ(block.UnitPrice(), base + expected);
  EXPECT_EQ(Skins().mEffectDesc(), "Profit+84%");

  struct Case {
    SkinGrade grade;
    double factors;
    float shown;
  };
  // The factors are fractions and the shown value is the rounded percentage: 0.07 and 0.02 for
  // Rare make 9. The two long numbers are 0.02f and 0.01f written out as doubles, and a grade
  // outside the enum gives 0.
  const Case cases[] = {
      {SkinGrade::Common, 0.019999999552965164 + 0.009999999776482582, 3},
      {SkinGrade::Rare, static_cast<double>(0.07f) + static_cast<double>(0.02f), 9},
      {SkinGrade::Epic, static_cast<double>(0.245f) + static_cast<double>(0.025f), 27},
      {SkinGrade::Legendary, static_cast<double>(0.77f) + static_cast<double>(0.04f), 81},
      {static_cast<SkinGrade>(7), 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(Skins().GetGlobalBuffVal(c.grade, 1000.0), 1000.0 * c.factors);
    EXPECT_EQ(SkinLogic::GetGlobalBuffShowVal(c.grade), c.shown);
  }

  SkinLogic::DestroyInstance();
  // The block is the same object as before, so the price must be worked out on request and must
  // manage without a skin manager.
  EXPECT_DOUBLE_EQ(block.UnitPrice(), base);
}

TEST_F(SkinLogicTest, WearingFillsTheSlotOfTheRowsTypeAndUnwearingEmptiesOnlyItsOwn) {
  ChangeCounter counter;
  Pebblekit::EventManager::AddListener<Tidewell::LGEventSkinChange>(&counter, &ChangeCounter::OnSkinChange);
  SkinInfo& firstHat = Add(1);
  SkinInfo& secondHat = Add(2);
  SkinInfo& shoes = Add(20);

  firstHat.Wear();
  // Both hats use one slot, so the second pushes the first out, yet the first stays among the
  // owned items.
  secondHat.Wear();
  shoes.Wear();
  EXPECT_EQ(Store().GetInt("Global_SkinCurHat"), secondHat.mItemID);
  EXPECT_EQ(Store().GetInt("Global_SkinCurShoes"), shoes.mItemID);
  EXPECT_EQ(Skins().mCurHat(), &secondHat);
  EXPECT_EQ(Skins().mCurCloth(), nullptr);
  EXPECT_FALSE(firstHat.mIsEquiped());
  EXPECT_TRUE(secondHat.mIsEquiped());
  EXPECT_EQ(Skins().mSkinInfos.size(), 3u);

  // This hat is no longer worn, so taking it off must not clear the slot that now holds the other
  // one.
  firstHat.Unwear();
  EXPECT_EQ(Skins().mCurHat(), &secondHat);
  secondHat.Unwear();
  EXPECT_EQ(Skins().mCurHat(), nullptr);
  EXPECT_EQ(Store().GetInt("Global_SkinCurHat"), 0);
  // Three calls of Wear and two of Unwear. The one that left the slot unchanged is counted too.
  EXPECT_EQ(counter.changes, 5);
  Pebblekit::EventManager::RemoveListener<Tidewell::LGEventSkinChange>(&counter, &ChangeCounter::OnSkinChange);
}

TEST_F(SkinLogicTest, ASlotListsBestGradeFirstAndEqualGradesInWinningOrder) {
  // Items are added in mixed order with a cloth among them, so the list has to filter by slot,
  // sort by grade and keep the two Common hats in the order they were won.
  const int common1 = Add(1).mItemID;
  const int epic = Add(3).mItemID;
  Add(10);
  const int common2 = Add(1).mItemID;
  const int legendary = Add(4).mItemID;
  const int rare = Add(2).mItemID;
  std::vector<int> order;
  for (const SkinInfo* hat : Skins().SkinInfoOfType(SkinType::Hat)) order.push_back(hat->mItemID);
  EXPECT_EQ(order, (std::vector<int>{legendary, epic, rare, common1, common2}));
  EXPECT_EQ(Skins().SkinInfoOfType(SkinType::Shoes).size(), 0u);
  EXPECT_EQ(Skins().SkinInfoOfItemID(rare)->mSkinID(), 2);
  EXPECT_EQ(Skins().SkinInfoOfItemID(9999), nullptr);
}

TEST_F(SkinLogicTest, BuffValuesAndTextsFollowGradeAndBuffType) {
  struct Case {
    int index;
    SkinBuffType buff;
    float val;
    const char* desc;
    const char* global;
  };
  // Rows 1 and 19 are Common: they have no buff of their own and an empty text, but still carry
  // the shared profit bonus.
  const Case cases[] = {
      {2, SkinBuffType::ProducerFaster, 0.25f, "Improve work efficiency by 25%", "Profit + 9%"},
      {3, SkinBuffType::ProducerFaster, 0.33f, "Improve work efficiency by 33%", "Profit + 27%"},
      {4, SkinBuffType::Goldfinger, 0.3f, "+30% chance of completing the task instantly", "Profit + 81%"},
      {3, SkinBuffType::PerfectProduct, 0.1f, "+10% chance of getting a perfect product", "Profit + 27%"},
      {4, SkinBuffType::MoveFaster, 0.75f, "Increase movement speed by 75%", "Profit + 81%"},
      {20, SkinBuffType::MoveFaster, 0.3f, "Increase movement speed by 30%", "Profit + 9%"},
      {1, SkinBuffType::Goldfinger, 0.0f, "", "Profit + 3%"},
      {19, SkinBuffType::MoveFaster, 0.0f, "", "Profit + 3%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.desc);
    SkinInfo& item = Add(c.index);
    // A new item gets its buff by chance, so the case sets the kind it wants before reading value
    // and text.
    item.mSkinBuffType = c.buff;
    EXPECT_EQ(item.GetBuffVal(), c.val);
    EXPECT_EQ(item.mSkinBuffDesc(), c.desc);
    EXPECT_EQ(item.mSkinGlobalBuffDesc(), c.global);
  }
}

TEST_F(SkinLogicTest, TheBuffIsDrawnFromThreeKindsAndNeverAPerfectProduct) {
  engine::Random::Seed(11);
  int seen[4] = {};
  // The enum value is used as the index, and index 2, the perfect product, has to stay at zero
  // over 300 draws.
  for (int i = 0; i < 300; ++i) ++seen[static_cast<int>(SkinInfo::RandomSkinBuffType())];
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
  EXPECT_EQ(seen[2], 0);
  EXPECT_GT(seen[3], 0);
}

TEST_F(SkinLogicTest, ARestartKeepsItemsRowsAndSlotsAndAGoneRowGivesNothing) {
  // Ids are kept instead of references, because the restart destroys the manager and the items it
  // holds.
  const int hat = Add(4).mItemID;
  const int cloth = Add(11).mItemID;
  Skins().SkinInfoOfItemID(hat)->Wear();
  Skins().SkinInfoOfItemID(cloth)->Wear();

  SkinLogic& again = Restart();
  ASSERT_EQ(again.mSkinInfos.size(), 2u);
  EXPECT_EQ(again.mCurHat()->mItemID, hat);
  EXPECT_EQ(again.mCurCloth()->mSkinID(), 11);
  // The Legendary hat counts 81 and the Rare cloth 9.
  EXPECT_EQ(again.mEffectDesc(), "Profit+90%");
  // The next id carries on after the restart; starting over would hand out one that a stored item
  // already has.
  EXPECT_EQ(Add(1).mItemID, cloth + 1);

  // The Legendary hat's row leaves the table: the item stays, worn in its slot's key, but counts for
  // nothing and cannot be worn again.
  LoadSkins(
      "skin\nIndex\tName\tSkinType\tSkinGrade\tPrefab\tProfit\tSpeed\tBGStr\tIconStr\n"
      "1\tCap\tHat\tCommon\tH1\t3\t0\tBG\tI\n11\tVest\tCloth\tRare\tC2\t9\t25\tBG\tI\n");
  LogCapture log;
  SkinLogic& later = Restart();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "which the table lacks"));
  // The hat, the cloth and the Common hat added after the first restart; the item without a row is
  // still owned.
  ASSERT_EQ(later.mSkinInfos.size(), 3u);
  SkinInfo& orphan = *later.SkinInfoOfItemID(hat);
  EXPECT_EQ(orphan.mRefSkin, nullptr);
  EXPECT_EQ(later.mCurHat(), nullptr);
  EXPECT_EQ(later.WornGrade(SkinType::Hat), std::nullopt);
  EXPECT_EQ(later.mEffectDesc(), "Profit+9%");
  EXPECT_EQ(orphan.GetBuffVal(), 0.0f);
  EXPECT_EQ(orphan.mSkinBuffDesc(), "");
  orphan.Wear();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SkinInfo Wear: item"));
  // The refused Wear leaves the stored slot as it was: the id stays there although the manager
  // reports no current hat.
  EXPECT_EQ(Store().GetInt("Global_SkinCurHat"), hat);
  later.ClearData();
  for (const char* key : {"Global_SkinItemIDs", "Global_SkinCurHat", "Global_SkinCurCloth", "Global_SkinCurShoes"}) {
    EXPECT_FALSE(Store().HasKey(key)) << key;
  }
}

TEST_F(SkinLogicTest, TheDataCheckNamesEachCoverageAndLayoutProblem) {
  LogCapture log;
  // The fixture's own table passes, so Legendary needs only one row in some slot and not one in
  // each.
  EXPECT_EQ(Tidewell::CheckSkinData(), 0);
  LoadSkins(
      "skin\nIndex\tName\tSkinType\tSkinGrade\tPrefab\tProfit\tSpeed\tBGStr\tIconStr\n"
      "1\tVisor\tHat\tRare\tH\t9\t0\tBG\tI\n"
      "12\tTee\tShoes\tCommon\tS\t3\t0\tBG\tI\n");
  // One row lies outside its type's index range, two grades have no row, and the only hat is Rare.
  // The Common shoes keep that grade from counting as a fifth problem. The row number in the first
  // message counts text lines, with the title and the column names as 1 and 2.
  EXPECT_EQ(Tidewell::CheckSkinData(), 4);
  EXPECT_TRUE(log.Contains("Refdata/Skin row 4 column Index: a Shoes runs from 19 to 27, not 12"));
  EXPECT_TRUE(log.Contains("Refdata/Skin: no row of grade Epic"));
  EXPECT_TRUE(log.Contains("Refdata/Skin: no row of grade Legendary"));
  EXPECT_TRUE(log.Contains("Refdata/Skin: no Common hat"));
}

}  // namespace

namespace {

// An attendant look with three variants per container, a fourth left shoe when asked.
class CashierTest : public SkinTest {
 protected:
  CashierTest() {
    SkinLogic::Create();
    engine::SceneObject& model = engine::SceneObject::Create("Cashier");
    outfit = &model.AddComponent<Tidewell::Cashier>();
    outfit->mHats = &Container("Hats", model);
    outfit->mClothes = &Container("Clothes", model);
    outfit->mShoesLeft = &Container("ShoesLeft", model);
    outfit->mShoesRight = &Container("ShoesRight", model);
  }

  static engine::SceneObject& Container(const char* name, engine::SceneObject& parent) {
    engine::SceneObject& container = engine::SceneObject::Create(name, &parent);
    for (int i = 0; i < 3; ++i) engine::SceneObject::Create(name + std::to_string(i), &container);
    return container;
  }

  // The active child of each container, -1 for none, -2 for more than one.
  std::vector<int> Shown() const {
    std::vector<int> shown;
    for (const auto* container : {&outfit->mHats, &outfit->mClothes, &outfit->mShoesLeft, &outfit->mShoesRight}) {
      int active = -1;
      for (std::size_t i = 0; i < (*container)->childCount(); ++i) {
        // The first active child stores its index and a second one turns the result into -2, which
        // then stays.
        if ((*container)->GetChild(i).IsActiveSelf()) active = active == -1 ? static_cast<int>(i) : -2;
      }
      shown.push_back(active);
    }
    return shown;
  }

  Tidewell::Cashier* outfit = nullptr;
};

TEST_F(CashierTest, TheLookShowsTheWornRowsVariantsAndBareOnesOtherwise) {
  outfit->RefreshBySkin();
  EXPECT_EQ(Shown(), (std::vector<int>{0, 0, 0, 0}));
  Add(2).Wear();
  Add(11).Wear();
  Add(20).Wear();
  outfit->RefreshBySkin();
  // Rows 2, 11 and 20 are each the second of their slot and show child 2, so the variant follows
  // the place within the slot, not the row's index. Child 0 is the bare look.
  EXPECT_EQ(Shown(), (std::vector<int>{2, 2, 2, 2}));
  Skins().mCurCloth()->Unwear();
  outfit->RefreshBySkin();
  EXPECT_EQ(Shown(), (std::vector<int>{2, 0, 2, 2}));

  // A variant the model lacks shows the bare look; shoe containers that disagree are left alone.
  LogCapture log;
  outfit->SelectHat(4);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cashier Hats has no variant 4 (3 children)"));
  // Gives the left shoes four children against three on the right. The new one is switched off so
  // that Shown does not count it as a second active child.
  engine::SceneObject::Create("ShoesLeft3", outfit->mShoesLeft.Get()).SetActive(false);
  outfit->SelectShoes(1);
  // The hat fell back to bare, while the shoes ignored the call for variant 1 and still show 2.
  EXPECT_EQ(Shown(), (std::vector<int>{0, 0, 2, 2}));

  SkinLogic::DestroyInstance();
  // Refreshing without a manager has to work too, and it leaves the four values as they were.
  outfit->RefreshBySkin();
  EXPECT_EQ(Shown(), (std::vector<int>{0, 0, 2, 2}));
}

}  // namespace
