/*
 * Lets a test write a few tab-separated rows and have the table loader parse them into the static
 * cacheMap of RefTask or RefVault. The constructor has loaded the parks by then, so a test adds
 * its rows, starts the parks and then creates the manager it checks. An EconomyEvents made along
 * the way turns bus events into short strings in the order they arrive, so a test can compare a
 * whole sequence with one list.
 */
#pragma once
// Fixture for task and vault tests: the park fixture's three parks with task and vault tables given as
// text, and a recorder of the bus events they raise.

#include <string>
#include <string_view>
#include <vector>

#include "framework/events/EventManager.h"
#include "framework/refdata/D2TableMgr.h"
#include "park/ParkFixture.h"
#include "park/economy/MainTaskMgr.h"
#include "park/economy/RefTask.h"
#include "park/economy/RefVault.h"
#include "park/economy/VaultMgr.h"
#include "shell/events/ParkEvents.h"

namespace parktest {

// The title line and the column line come before the rows, so the first data row is row 3; the
// loaders below pass 2 and 3 to match.
inline constexpr std::string_view kTaskHeader = "task\nIndex\tFacID\tTaskType\tTitle\tDesc\tVal\tCost\n";
inline constexpr std::string_view kVaultHeader = "vault\nIndex\tVaultType\tCost\tIconStr\tTitle\tDesc\tEffectDesc\n";

// Every vault type once, in enumeration order, costs 0, 5, 10, ...
inline std::string AllVaultRows() {
  std::string rows;
  const auto& table = engine::EnumTableFor<Tidewell::VaultType>();
  for (std::size_t i = 0; i < table.Count(); ++i) {
    // {1} is used twice, so the icon name follows the type name. The third row, for example, gets
    // Index 3 and Cost 10.
    rows += engine::Culture::Format("{0}\t{1}\t{2}\tVault_{1}\tT\tD\tE\n", i + 1, table.NameAt(i), i * 5);
  }
  return rows;
}

struct EconomyEvents {
  std::vector<std::string> seen;
  // Events raised before the recorder exists are missed, so where a test declares it decides where
  // the list begins.
  EconomyEvents() {
    Pebblekit::EventManager::AddListener(this, &EconomyEvents::OnTask);
    Pebblekit::EventManager::AddListener(this, &EconomyEvents::OnRobot);
    Pebblekit::EventManager::AddListener(this, &EconomyEvents::OnVault);
  }
  // The listeners are registered with this object's pointer, so each one has to be removed before
  // the object goes away.
  ~EconomyEvents() {
    Pebblekit::EventManager::RemoveListener(this, &EconomyEvents::OnTask);
    Pebblekit::EventManager::RemoveListener(this, &EconomyEvents::OnRobot);
    Pebblekit::EventManager::RemoveListener(this, &EconomyEvents::OnVault);
  }
  void OnTask(const Tidewell::LGEventTaskFinish& e) {
    seen.push_back(engine::Culture::Format("task {0}/{1}", e.mFactoryID, e.mTaskID));
  }
  void OnRobot(const Tidewell::LGEventAddRobot& e) { seen.push_back(engine::Culture::Format("robot {0}", e.mFactoryID)); }
  void OnVault(const LGEventVaultChange& e) { seen.push_back("vault " + std::string(engine::EnumName(e.mVaultType))); }
};

}  // namespace parktest

class EconomyTest : public ParkTest {
 protected:
  EconomyTest() { LoadTables(parktest::kThreeParks); }

  static void LoadTasks(std::string_view rows) {
    D2TableMgr::LoadByTable(Tidewell::RefTask::cacheMap,
                            D2TableMgr::LoadTableByText("Task", std::string(parktest::kTaskHeader) + std::string(rows), 2, 3));
  }
  static void LoadVaults(std::string_view rows) {
    D2TableMgr::LoadByTable(
        Tidewell::RefVault::cacheMap,
        D2TableMgr::LoadTableByText("Vault", std::string(parktest::kVaultHeader) + std::string(rows), 2, 3));
  }
};
