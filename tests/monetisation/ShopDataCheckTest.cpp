// The shop table's check: one line per row that cannot be granted and per missing named item, and the
// shipped table with its icons and terms.
#include <gtest/gtest.h>

#include <string>

#include "engine/l10n/Localization.h"
#include "engine/resources/Sprites.h"
#include "framework/refdata/BaseRefDataMgr.h"
#include "monetisation/ShopFixture.h"
#include "monetisation/shop/ShopDataCheck.h"
#include "shell/StartupScene.h"

using shoptest::Row;

namespace {

// Builds valid rows for the ids whose absence would be reported, so that a case adding a faulty
// row 9 gets a complaint about that row alone. Ids 2 and 3 are left out, and the check accepts
// that.
std::string NamedRows() {
  std::string rows;
  for (const int id : {1, 4, 5, 6, 7, 8}) rows += Row(id, "Diamond", "Boost", 5, "-", 600);
  return rows;
}

void Load(const std::string& rows) {
  // The table is static, so it is emptied first to keep rows of the previous case out of the next
  // one.
  RefShop::Reset();
  D2TableMgr::LoadByTable(RefShop::cacheMap,
                          D2TableMgr::LoadTableByText("Shop", std::string(shoptest::kHeader) + rows, 2, 3));
}

class ShopDataCheck : public ShellTest {};

TEST_F(ShopDataCheck, EachProblemGetsOneLineNamingItsPlace) {
  struct Case {
    std::string rows;
    const char* problem;
  };
  const std::string named = NamedRows();
  // Some cases give the full message and others only a part, since the text is searched for within
  // the log lines. The last case leaves out the named rows, and the line counted there is the one
  // for item 1.
  const Case cases[] = {
      {named + Row(9, "Diamond", "BoxOffer", 5, "-", 0, "1_2"),
       "Refdata/Shop row 9 column ValueParam: \"1_2\" is not three whole numbers (big boxes_small boxes_diamonds)"},
      {named + Row(9, "Diamond", "BoxOffer", 5, "-", 0, "1_a_3"), "row 9 column ValueParam: \"1_a_3\""},
      {named + Row(9, "Diamond", "Boost", 5, "-", 0), "Refdata/Shop row 9 column Value: 0 is not a boost length in seconds"},
      {named + Row(9, "Diamond", "BoostX5", 5, "-", -60), "row 9 column Value: -60 is not a boost length"},
      {named + Row(9, "Gold", "Boost", 5, "-", 60), "Refdata/Shop row 9 column CostType: \"Gold\" is not a cost kind"},
      {named + Row(9, "Diamond", "Hat", 5, "-", 60), "Refdata/Shop row 9 column RewardType: \"Hat\" is not a reward kind"},
      {Row(4, "Diamond", "Boost", 5, "-", 60), "Refdata/Shop column ItemId: no row for item 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    Load(c.rows);
    // The capture starts after the load, so only lines written by the check are counted.
    engine::LogCapture log;
    CheckShopData();
    EXPECT_EQ(log.Count(c.problem), 1u);
  }
  // A length of -1 passes where 0 and -60 were refused above. Row 10 shows that a box offer needs
  // no length, and that a zero among its three numbers is accepted.
  Load(named + Row(9, "Diamond", "Boost", 5, "-", -1) + Row(10, "Cash", "BoxOffer", 5, "offer", 0, "0_3_100"));
  EXPECT_EQ(CheckShopData(), 0) << "-1 asks for the designer's default length";
}

class ShippedShopData : public ShellTest {
 protected:
  // The asset root has to be set before the test reads the shipped table and its icons.
  ShippedShopData() { engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR); }
};

TEST_F(ShippedShopData, TheShippedTablePassesWithItsIconsAndTerms) {
  // Started before the load, so a warning or error from loading fails the test just like one from
  // the check.
  engine::LogCapture log;
  BaseRefDataMgr::LoadTableNow(RefShop::cacheMap,
                               std::string(Tidewell::kProjectShortName) + "/" + std::string(RefShop::kTablePath));
  EXPECT_EQ(CheckShopData(), 0);
  for (const engine::LogLine& line : log.Lines()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
  for (const auto& [id, row] : RefShop::cacheMap) {
    SCOPED_TRACE(id);
    EXPECT_NE(row->ProjectIcon(), nullptr) << row->IconStr;
    EXPECT_TRUE(engine::Localization::HasTerm(row->Desc)) << row->Desc;
  }
  // The live shop's slots: a time warp, two boosts, a small and a big box, all for diamonds.
  const RewardType slots[] = {RewardType::TimeWarp, RewardType::Boost, RewardType::BoostX5, RewardType::SmallBox,
                              RewardType::BigBox};
  for (int id = 4; id <= 8; ++id) {
    const RefShop& row = *RefShop::GetRef(id);
    // Ids 4 to 8 map to positions 0 to 4, so id 6 is compared with slots[2], BoostX5. The array
    // therefore has to stay in id order.
    EXPECT_EQ(row.RewardType, slots[id - 4]) << id;
    EXPECT_EQ(row.CostType, CostType::Diamond) << id;
  }
}

}  // namespace
