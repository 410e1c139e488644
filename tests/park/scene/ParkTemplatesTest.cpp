/*
 * Checks the shipped park templates in two ways: as they are, and with one fault put in at a time.
 * The first test reads the park table, instantiates each template under an inactive holder, runs
 * ParkTemplateCheck on it and looks for a path between every pair of walked points. The second
 * edits a template's JSON in memory, parses it again and compares the problem lines with the
 * expected ones. Both give the check a park's block types and a capacity, since the same template
 * may suffice for one park and not for another.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "park/agents/Counter.h"
#include "park/agents/GateKeeper.h"
#include "park/model/RefFactory.h"
#include "park/scene/Factory.h"
#include "park/scene/ParkTemplateCheck.h"
#include "park/scene/Producer.h"
#include "park/scene/ProducerBlock.h"
#include "park/scene/WalkableFloor.h"
#include "shell/ShellFixture.h"

using Tidewell::ParkCapacity;
using Tidewell::ParkTemplateCheck;
using Tidewell::ProducerType;

namespace {

// One table row reduced to what the check needs; name is also the file name of the template.
struct ShippedPark {
  std::string name;
  std::vector<ProducerType> types;
};

// The park rows of the shipped table: template name and listed blocks.
std::vector<ShippedPark> ShippedParks() {
  const auto text = engine::Resources::LoadText("Tidewell/Refdata/Factory");
  std::vector<ShippedPark> parks;
  if (!text) return parks;
  std::size_t line = 0;
  for (std::size_t start = 0; start < text->size();) {
    std::size_t end = text->find('\n', start);
    // The last row may end without a newline. Its end is then the text size, and the next start
    // lies past it, which ends the loop.
    if (end == std::string::npos) end = text->size();
    const std::string row = text->substr(start, end - start);
    start = end + 1;
    // The first two lines are headings, not parks. The counter grows on every line, so an empty
    // line among them counts too.
    if (line++ < 2 || row.empty()) continue;
    std::vector<std::string> cells;
    for (std::size_t from = 0;;) {
      const std::size_t tab = row.find('\t', from);
      // On the last cell tab is npos, and substr cuts the oversized length to the end of the row.
      // The comma list below is split in the same way.
      cells.push_back(row.substr(from, tab - from));
      if (tab == std::string::npos) break;
      from = tab + 1;
    }
    // A row with fewer than three cells makes at() throw, so a malformed table fails the test
    // instead of passing with fewer parks.
    ShippedPark park{cells.at(1), {}};
    for (std::size_t from = 0;;) {
      const std::size_t comma = cells.at(2).find(',', from);
      park.types.push_back(*engine::ParseEnum<ProducerType>(cells.at(2).substr(from, comma - from)));
      if (comma == std::string::npos) break;
      from = comma + 1;
    }
    parks.push_back(std::move(park));
  }
  return parks;
}

class ParkTemplatesTest : public ShellTest {
 protected:
  ParkTemplatesTest() { engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR); }

  // An inactive copy of the template, so that nothing of it wakes.
  const engine::SceneObject& Copy(const engine::Template& park) {
    engine::SceneObject& holder = engine::SceneObject::Create("Holder");
    holder.SetActive(false);
    return engine::Instantiate(park, &holder);
  }

  // Returns a separate document on each call, so that an edit made for one case does not reach the
  // next.
  static nlohmann::json Json(std::string_view name) {
    return *engine::Resources::LoadJson("Tidewell/Factory/" + std::string(name));
  }
};

// Every point an agent walks to by navigation, in world space.
std::vector<std::pair<std::string, engine::Vec3>> WalkedPoints(const engine::SceneObject& root) {
  std::vector<std::pair<std::string, engine::Vec3>> points;
  // An absent point is left out here; whether a template may lack it is for ParkTemplateCheck to
  // say.
  const auto add = [&points](const engine::Ref<engine::SceneObject>& point, std::string_view what) {
    if (point) points.emplace_back(std::string(what) + " " + point->name(), point->position());
  };
  const auto addChildren = [&points](const engine::Ref<engine::SceneObject>& parent, std::string_view what) {
    if (!parent) return;
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
      points.emplace_back(std::string(what) + " " + parent->GetChild(i).name(), parent->GetChild(i).position());
    }
  };
  const Tidewell::Factory& park = *root.GetComponent<Tidewell::Factory>();
  add(park.mCustomerBornPoint, "visitor born");
  add(park.mCustomerLeavePoint, "visitor leave");
  add(park.mGatePoint, "gate");
  add(park.mCashierBornPoint, "attendant born");
  addChildren(park.mCashierWaitPoint, "attendant idle");
  addChildren(park.mPasserbyIdlePoints, "passer-by idle");
  points.emplace_back("gate keeper", park.mGateKeeper->sceneObject().position());
  for (const Tidewell::Counter* counter : root.FindComponentsBelow<Tidewell::Counter>(true)) {
    add(counter->mCashierPoint, "counter " + counter->name());
    // Place 0 is the customer point itself, and each further place lies one mSpace behind it:
    // place 3 is at the point plus three times the spacing.
    for (int place = 0; place < counter->mMaxQueueNum; ++place) {
      points.emplace_back(counter->name() + " queue " + std::to_string(place),
                          counter->mCustomerPoint->position() + counter->mSpace * static_cast<float>(place));
    }
  }
  for (const Tidewell::ProducerBlock* block : root.FindComponentsBelow<Tidewell::ProducerBlock>(true)) {
    add(block->mReadyWalkUpPoint, block->name());
    add(block->mExitBlockPoint, block->name());
    addChildren(block->mCustomerWaitPoints, block->name());
    // Seats add their own points only in blocks of type C. For the other types the list ends with
    // the block's foot, exit and wait points.
    if (block->mProducerType != ProducerType::C) continue;
    for (const Tidewell::Producer* seat : block->sceneObject().FindComponentsBelow<Tidewell::Producer>(true)) {
      add(seat->mCustomerWalkPoint, block->name() + " " + seat->sceneObject().parent()->name());
      add(seat->mCashierServePoint, block->name() + " " + seat->sceneObject().parent()->name());
    }
  }
  return points;
}

TEST_F(ParkTemplatesTest, EveryShippedParkPassesItsCheckAndEveryWalkedPointReachesEveryOther) {
  const std::vector<ShippedPark> parks = ShippedParks();
  ASSERT_EQ(parks.size(), 5u);
  for (const ShippedPark& shipped : parks) {
    SCOPED_TRACE(shipped.name);
    engine::LogCapture log;
    const auto park = engine::Template::Load("Tidewell/Factory/" + shipped.name);
    ASSERT_TRUE(park);
    // A template must load without warnings too, so any line above Info counts as a failure.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
    const engine::SceneObject& copy = Copy(*park);
    // The capacity is attendants first, then visitors: one attendant and two visitors here.
    for (const auto& problem : ParkTemplateCheck::Check(copy, shipped.name, shipped.types, {1, 2})) {
      ADD_FAILURE() << problem.line;
    }

    const auto mesh = engine::NavMesh::Build(Tidewell::WalkableFloor::FloorOf(copy));
    ASSERT_TRUE(mesh);
    const auto points = WalkedPoints(copy);
    std::vector<engine::Vec3> corners;
    // Starting b after a tries each pair once and in one direction: 4 points give 6 paths, not 16.
    for (std::size_t a = 0; a < points.size(); ++a) {
      for (std::size_t b = a + 1; b < points.size(); ++b) {
        const bool found = mesh->CalculatePath(points[a].second, points[b].second, corners);
        // The corners are read only when a path was found, since back() on an empty list is
        // undefined.
        const engine::Vec3 end = found ? corners.back() : engine::Vec3{};
        // A path may be reported although it stops short of the point, so its end is compared as
        // well. Height is left out, and a gap under 0.3 counts as arrival.
        const engine::Vec3 gap{end.x - points[b].second.x, 0.0f, end.z - points[b].second.z};
        EXPECT_TRUE(found && gap.Magnitude() < 0.3f) << points[a].first << " -> " << points[b].first;
      }
    }
  }
}

// Each fault of a template gives its one line per object, naming the template and the object.
TEST_F(ParkTemplatesTest, EachFaultOfATemplateIsOneLineNamingTheTemplateAndTheObject) {
  using Edit = std::function<void(nlohmann::json&)>;
  // Follows a chain of child names down from node and returns a reference, so edits change the
  // document itself. The names must exist in the template: one that is not found leaves the search
  // at the current node.
  const auto child = [](nlohmann::json& node, std::initializer_list<std::string_view> path) -> nlohmann::json& {
    nlohmann::json* at = &node;
    for (const std::string_view name : path) {
      for (auto& c : (*at)["children"]) {
        if (c["name"] == name) {
          at = &c;
          break;
        }
      }
    }
    return *at;
  };
  // Reads the first component of a node, so the script whose field a case removes has to come
  // first in the list.
  const auto fieldsOf = [](nlohmann::json& node) -> nlohmann::json& { return node["components"][0]["fields"]; };
  struct Case {
    const char* what;
    Edit edit;
    ParkCapacity capacity;
    std::vector<ProducerType> types;
    std::vector<std::string> lines;
    bool fatal;
  };
  const std::vector<ProducerType> abc = {ProducerType::A, ProducerType::B, ProducerType::C};
  const std::string name = "Factory_SunnyCove";
  const std::string prefix = "Park template " + name + ": ";
  // The edits hold child and fieldsOf by reference, which is sound because both outlive the loop
  // that runs the cases. An empty edit leaves the template alone and makes the fault through the
  // capacity or the listed types instead.
  const Case cases[] = {
      {"no gate keeper",
       [&](nlohmann::json& j) { fieldsOf(j).erase("mGateKeeper"); },
       {1, 2},
       abc,
       {prefix + name + ": no gate keeper (mGateKeeper): no ticket would ever be sold"},
       true},
      {"no counter",
       [&](nlohmann::json& j) {
         // The counter is switched off, not removed, to show that an inactive one does not count.
         child(j, {"Counters", "Counter_0"})["active"] = false;
       },
       {1, 2},
       abc,
       {prefix + name + ": no active ticket counter (Counter)"},
       true},
      {"missing block",
       [&](nlohmann::json& j) { child(j, {"Blocks"})["children"].erase(2); },
       {1, 2},
       abc,
       {prefix + name + ": no block of type C"},
       true},
      {"two blocks of a kind",
       [&](nlohmann::json& j) {
         // A copy by value, so renaming it leaves Block_A as it was and the push_back below cannot
         // disturb it.
         nlohmann::json second = child(j, {"Blocks", "Block_A"});
         second["name"] = "Block_A2";
         child(j, {"Blocks"})["children"].push_back(second);
       },
       {1, 2},
       abc,
       {prefix + "Blocks/Block_A2: a second block of type A"},
       true},
      {"seat without a spline",
       [&](nlohmann::json& j) {
         // Only Slot_1 loses its spline; Slot_0 keeps its own, so one line is expected for the
         // block.
         fieldsOf(child(j, {"Blocks", "Block_B", "Unlocked", "Producers", "Slot_1", "Seat_B"})).erase("mSlideSpline");
       },
       {1, 2},
       abc,
       {prefix +
        "Blocks/Block_B/Unlocked/Producers/Slot_1/Seat_B: a sliding seat without a slide spline (mSlideSpline)"},
       true},
      {"one seat slot",
       [&](nlohmann::json& j) {
         child(j, {"Blocks", "Block_C", "Unlocked", "Producers"})["children"].erase(1);
       },
       {1, 2},
       abc,
       {prefix + "Blocks/Block_C: 1 seat slots, 2 needed"},
       true},
      {"too few attendant idle points",
       [](nlohmann::json&) {},
       {7, 2},
       abc,
       {prefix + "Points/CashierWaitPoint: 6 attendant idle points for 7 attendants"},
       true},
      {"too few wait points",
       [](nlohmann::json&) {},
       {1, 13},
       abc,
       {prefix + "Blocks/Block_A: 12 visitor wait points for 13 visitors",
        prefix + "Blocks/Block_B: 12 visitor wait points for 13 visitors",
        prefix + "Blocks/Block_C: 12 visitor wait points for 13 visitors"},
       true},
      {"too few passer-by idle points",
       [&](nlohmann::json& j) {
         // Must be a reference, or the erase would shorten a copy. Two points remain for the three
         // passers-by.
         auto& points = child(j, {"PasserbyIdlePoints"})["children"];
         points.erase(points.begin() + 2, points.end());
       },
       {1, 2},
       abc,
       {prefix + "PasserbyIdlePoints: 2 passer-by idle points for 3 passers-by"},
       true},
      {"a block without its level panel",
       [&](nlohmann::json& j) { fieldsOf(child(j, {"Blocks", "Block_B"})).erase("mNibBlockUnlockArtView"); },
       {1, 2},
       abc,
       {prefix + "Blocks/Block_B: no level panel (mNibBlockUnlockArtView)"},
       false},
      {"a block the park does not list",
       [](nlohmann::json&) {},
       {1, 2},
       {ProducerType::A, ProducerType::B},
       {prefix + "Blocks/Block_C: a block of type C, which the park does not list; it stays hidden"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    nlohmann::json json = Json(name);
    c.edit(json);
    // The edited document goes back through text and the template parser, so the check sees an
    // object tree built the way a loaded template's is.
    const auto park = engine::Template::Parse(json.dump(), "Tidewell/Factory/" + name);
    ASSERT_TRUE(park);
    const auto problems = ParkTemplateCheck::Check(Copy(*park), name, c.types, c.capacity);
    std::vector<std::string> lines;
    for (const auto& problem : problems) {
      lines.push_back(problem.line);
      // The flag is given once per case and must hold for every problem reported in it.
      EXPECT_EQ(problem.fatal, c.fatal) << problem.line;
    }
    // Compares the whole list, so an extra line, a missing one or a different order fails as well.
    EXPECT_EQ(lines, c.lines);
    // FirstFatal must be empty just for the cases that are not fatal, those where the park can
    // still be shown.
    EXPECT_EQ(ParkTemplateCheck::FirstFatal(problems).empty(), !c.fatal);
  }
}

}  // namespace
