/*
 * Checks that faults in the park, block, task and vault tables and in the launcher are reported by
 * CheckParkData with a line that names the place, and that the shipped data has none. The first
 * tests feed small tables as text with one planted fault and look for its message in a captured
 * log. The later ones load the shipped tables from the asset folder, build the startup scene for
 * its launcher, and compare counts, names, sprites, text terms and costs. The tables are static
 * caches, so a case that loads its own rows must reset them first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "framework/refdata/BaseRefDataMgr.h"
#include "framework/util/TextSplit.h"
#include "park/EconomyFixture.h"
#include "park/model/ParkDataCheck.h"
#include "shell/StartupScene.h"

using Tidewell::RefFactory;
using Tidewell::RefProducer;

namespace {

// Joins the lines above Info level, so that a failed expectation shows what was logged and a clean
// run gives an empty string.
std::string Errors(const engine::LogCapture& log) {
  std::string errors;
  for (const engine::LogLine& line : log.Lines()) {
    if (line.level != engine::LogLevel::Info) errors += line.text + "\n";
  }
  return errors;
}

// Two heading lines come before the data, and messages count rows from 1, so the first park stands
// in row 3.
constexpr std::string_view kHeader =
    "park\nIndex\tPrefabName\tProducerTypes\tFactoryType\tMaxBlockLV\tUnlockCost\tThumbnail\tName\n";

// Runs on small text tables, where the expected row numbers can be worked out by counting lines.
class ParkDataCheckTest : public EconomyTest {
 protected:
  // One task for each of the three parks, so that only the case's own problem is found.
  static constexpr std::string_view kOneTaskEach =
      "1\t1\tAddCustomer\tt\td\t1\t5\n2\t2\tAddCustomer\tt\td\t1\t5\n3\t3\tAddCustomer\tt\td\t1\t5\n";
};

TEST_F(ParkDataCheckTest, EveryProblemGetsOneLineNamingItsPlace) {
  struct Case {
    const char* rows;
    const char* producers;
    const char* problem;
  };
  // Block types A to C have a row and D has none, which is what the case listing A,B,C,D relies
  // on.
  const std::string abc = "A\tx\t\t\nB\tx\t\t\nC\tx\t\t\n";
  const Case cases[] = {
      {"1\tP\tA,B\tA\t5\t0\tT\tN\n3\tP\tA\tA\t5\t9\tT\tN\n", nullptr,
       "Refdata/Factory column Index: no row for park 2; parks run 1 to 3 without gaps"},
      {"1\tP\tA, B\tA\t5\t0\tT\tN\n", nullptr,
       "Refdata/Factory row 3 column ProducerTypes: \" B\" is not a block type"},
      {"1\tP\tA,B,\tA\t5\t0\tT\tN\n", nullptr,
       "Refdata/Factory row 3 column ProducerTypes: \"\" is not a block type"},
      {"1\tP\tA,C\tA\t5\t0\tT\tN\n", nullptr,
       "Refdata/Factory row 3 column ProducerTypes: the blocks must run A, B, C... in order from A"},
      {"1\tP\tB\tA\t5\t0\tT\tN\n", nullptr, "the blocks must run A, B, C... in order from A"},
      {"1\tP\tA,B,C,D\tA\t5\t0\tT\tN\n", nullptr,
       "Refdata/Producer: no row for block type D, listed in Refdata/Factory row 3 column ProducerTypes"},
      {"1\tP\tA\tA\t1\t0\tT\tN\n", nullptr, "Refdata/Factory row 3 column MaxBlockLV: 1 is below 2"},
      {"1\tP\tA\tA\t5\t-3\tT\tN\n", nullptr, "Refdata/Factory row 3 column UnlockCost: -3 is not a cost of 0 or more"},
      {"", nullptr, "Refdata/Factory: no park row"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    // The caches keep their rows between cases, so without the resets rows from an earlier case
    // could hide or add a problem.
    RefFactory::Reset();
    RefProducer::Reset();
    // Capturing starts before the tables load, so a message written while loading is counted as
    // well as one from the check.
    engine::LogCapture log;
    LoadTables(std::string(kHeader) + c.rows, "b\nProducerType\tName\tProducerPrefab\tProductPrefab\n" + abc);
    Tidewell::CheckParkData(nullptr);
    // The log may hold other lines too; what matters is that this problem is reported once and not
    // repeated. Some cases give just the end of the message, so a part of a line has to match.
    EXPECT_EQ(log.Count(c.problem), 1u) << Errors(log);
  }
}

TEST_F(ParkDataCheckTest, TaskAndVaultRowsGetOneLineEach) {
  struct Case {
    std::string tasks;
    std::string vaults;
    const char* problem;
  };
  // These are 11 rows under two heading lines, so the row added after them is row 14. In the same
  // way a fourth task row after the three of kOneTaskEach is row 6.
  const std::string vaults = parktest::AllVaultRows();
  const std::string each(kOneTaskEach);
  const Case cases[] = {
      {each + "4\t7\tAddCashier\tt\td\t1\t5\n", vaults, "Refdata/Task row 6 column FacID: park 7 does not exist"},
      {each + "4\t1\tUpPriceC\tt\td\t2\t5\n", vaults, "Refdata/Task row 6 column TaskType: park 1 lists no block C"},
      {each + "4\t2\tUpPriceC\tt\td\t1\t5\n", vaults, "Refdata/Task row 6 column Val: 1 is below 2"},
      {each + "4\t2\tAddCashier\tt\td\t0\t5\n", vaults, "Refdata/Task row 6 column Val: 0 is below 1"},
      {each + "4\t2\tUpSpeedA\tt\td\t0\t-1\n", vaults, "Refdata/Task row 6 column Cost: -1 is not a cost of 0 or more"},
      {"1\t1\tAddCustomer\tt\td\t1\t5\n2\t3\tAddCustomer\tt\td\t1\t5\n", vaults, "Refdata/Task: park 2 has no task"},
      {each, "1\tTipChance\t0\tI\tT\tD\tE\n", "Refdata/Vault column VaultType: 0 rows for vault BoostMulti, one is needed"},
      {each, vaults + "12\tTipChance\t0\tI\tT\tD\tE\n",
       "Refdata/Vault column VaultType: 2 rows for vault TipChance, one is needed"},
      {each, vaults + "12\tTipChance\t-4\tI\tT\tD\tE\n", "Refdata/Vault row 14 column Cost: -4 is not a cost of 0 or more"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    // Only tasks and vaults are replaced; the parks they refer to stay as the fixture loaded them.
    Tidewell::RefTask::Reset();
    Tidewell::RefVault::Reset();
    LoadTasks(c.tasks);
    LoadVaults(c.vaults);
    // Capturing starts after the loads here, so just the check's own lines are counted.
    engine::LogCapture log;
    Tidewell::CheckParkData(nullptr);
    EXPECT_EQ(log.Count(c.problem), 1u) << Errors(log);
  }
}

TEST_F(ParkDataCheckTest, TheLauncherNeedsTwoAttendantsAVisitorAndCameraBoundsPerPark) {
  LoadTasks(kOneTaskEach);
  LoadVaults(parktest::AllVaultRows());
  launch->mCashiers = {"Cashier"};
  launch->mCustomers.clear();
  // Three entries match the three parks, so the upper bounds add no problem of their own.
  launch->CameraHighest = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
  launch->CameraLowest = {{0, 0, 0}};
  engine::LogCapture log;
  // The result is the number of problems: too few attendants, no visitors, and one lower camera
  // bound for three parks.
  EXPECT_EQ(Tidewell::CheckParkData(launch), 3);
  EXPECT_TRUE(log.Contains("GameLaunch mCashiers holds 1 entries"));
  EXPECT_TRUE(log.Contains("GameLaunch mCustomers is empty"));
  EXPECT_TRUE(log.Contains("GameLaunch CameraLowest holds 1 entries for 3 parks"));
}

// Reads the real assets. ProjectPath puts the project's folder in front of a table path, because
// the tables name their paths relative to it.
class ShippedParkData : public ShellTest {
 protected:
  ShippedParkData() { engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR); }

  static std::string ProjectPath(std::string_view path) {
    return std::string(Tidewell::kProjectShortName) + "/" + std::string(path);
  }
};

TEST_F(ShippedParkData, TheShippedTablesAndLauncherPassTheCheck) {
  // Started before the loads and the scene, so that the empty log below also covers their warnings
  // and errors.
  engine::LogCapture log;
  BaseRefDataMgr::LoadTableNow(RefFactory::cacheMap, ProjectPath(RefFactory::kTablePath));
  BaseRefDataMgr::LoadTableNow(RefProducer::cacheMap, ProjectPath(RefProducer::kTablePath));
  BaseRefDataMgr::LoadTableNow(Tidewell::RefTask::cacheMap, ProjectPath(Tidewell::RefTask::kTablePath));
  BaseRefDataMgr::LoadTableNow(Tidewell::RefVault::cacheMap, ProjectPath(Tidewell::RefVault::kTablePath));
  const auto scene = engine::Template::Load(Tidewell::kStartupTemplate);
  ASSERT_TRUE(scene);
  // Building the scene creates the launcher that GameLaunch::Instance() returns below, so it has
  // to come before the check.
  engine::Instantiate(*scene);
  EXPECT_EQ(Tidewell::CheckParkData(Tidewell::GameLaunch::Instance()), 0);
  EXPECT_EQ(Errors(log), "");

  const std::vector<std::string> names = {"Sunny Cove", "Coral Bay", "Tide Lagoon", "Surf City", "Tsunami Peak"};
  ASSERT_EQ(RefFactory::cacheMap.Size(), names.size());
  // Starts at 0 and follows the rows in index order, so the level cap must rise strictly from park
  // to park.
  int previousMax = 0;
  for (const auto& [index, row] : RefFactory::cacheMap) {
    SCOPED_TRACE(row->Name);
    EXPECT_EQ(row->Name, names[static_cast<std::size_t>(index - 1)]);
    // The first park has blocks A to C, the second adds D, and the later ones have all five.
    EXPECT_EQ(row->ProducerTypes.size(), index == 1 ? 3u : index == 2 ? 4u : 5u);
    EXPECT_GT(row->MaxBlockLV, previousMax);
    previousMax = row->MaxBlockLV;
    EXPECT_NE(row->ThumbnailSprite(), nullptr);
  }
  EXPECT_EQ(RefProducer::cacheMap.Size(), 5u);
  for (int park = 1; park <= 5; ++park) {
    int tasks = 0;
    // Tasks are counted by their FacID, since the table holds the tasks of all parks in one list.
    for (const auto& [index, row] : Tidewell::RefTask::cacheMap) tasks += row->FacID == park ? 1 : 0;
    EXPECT_GE(tasks, 12) << "park " << park;
    EXPECT_LE(tasks, 16) << "park " << park;
  }
  ASSERT_EQ(Tidewell::RefVault::cacheMap.Size(), 11u);
  for (const auto& [index, row] : Tidewell::RefVault::cacheMap) {
    EXPECT_NE(row->IconSprite(), nullptr) << row->IconStr;
    EXPECT_TRUE(engine::Localization::HasTerm(row->Title) && engine::Localization::HasTerm(row->Desc) &&
                engine::Localization::HasTerm(row->EffectDesc))
        << index;
  }
  for (const auto& [index, row] : Tidewell::RefTask::cacheMap) {
    EXPECT_TRUE(engine::Localization::HasTerm(row->Title) && engine::Localization::HasTerm(row->Desc)) << index;
  }
}

// A player holding exactly the cost the table shows can pay it: the cost, read as a float, is not above
// the written number.
TEST_F(ShippedParkData, EveryEntryAndTaskCostIsNoMoreThanItsWrittenValue) {
  BaseRefDataMgr::LoadTableNow(RefFactory::cacheMap, ProjectPath(RefFactory::kTablePath));
  BaseRefDataMgr::LoadTableNow(Tidewell::RefTask::cacheMap, ProjectPath(Tidewell::RefTask::kTablePath));
  // Reads the table a second time as plain text and compares the cell with the loaded value. A
  // failed ASSERT leaves just this lambda, so the other table is still checked.
  auto check = [&](std::string_view table, std::size_t column, auto costOf) {
    const auto text = engine::Resources::LoadText(ProjectPath(table));
    ASSERT_TRUE(text);
    const std::vector<std::string_view> lines = SplitAt(*text, '\n');
    // Skips the two heading lines; the empty line left by a final line break is passed over below.
    for (std::size_t i = 2; i < lines.size(); ++i) {
      if (lines[i].empty()) continue;
      const std::vector<std::string_view> cells = SplitAt(lines[i], '\t');
      const double written = std::stod(std::string(cells[column]));
      const double cost = costOf(std::stoi(std::string(cells[0])));
      // The nearest float can lie above the written number: 0.1 becomes about 0.10000000149. A
      // player holding exactly 0.1 could not pay that, so the cost may only be equal or slightly
      // lower.
      EXPECT_LE(cost, written) << table << " " << cells[column];
      // The margin grows with the cost, about one float step at most. For a written 0 it is 0, so
      // the cost must then be exactly 0.
      EXPECT_NEAR(cost, written, written * 1e-7) << table << " " << cells[column];
    }
  };
  // Columns count from 0, so UnlockCost is 5 here, and a task's Cost is 6.
  check(RefFactory::kTablePath, 5, [](int id) { return static_cast<double>(RefFactory::GetRef(id)->UnlockCost); });
  check(Tidewell::RefTask::kTablePath, 6,
        [](int id) { return static_cast<double>(Tidewell::RefTask::GetRef(id)->Cost); });
}

}  // namespace
