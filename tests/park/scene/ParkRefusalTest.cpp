/*
 * Hires more attendants than a shipped template has idle points for, then checks that the park
 * view reports the reason and builds nothing. The fixture first prepares the asset root, the
 * parent object for parks, the object pool and the tables, which are in place before the view is
 * initialised.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/pool/ObjectPool.h"
#include "park/ParkFixture.h"
#include "park/scene/GameViewMgr.h"

namespace {

class ParkRefusalTest : public ParkTest {
 protected:
  ParkRefusalTest() {
    engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR);
    launch->mProjectShortName = "Tidewell";
    engine::SceneObject::Create("Parks", &launch->sceneObject());
    ObjectPool::Instance().Init();
    LoadTables(*engine::Resources::LoadText("Tidewell/Refdata/Factory"),
               *engine::Resources::LoadText("Tidewell/Refdata/Producer"));
  }
};

// A park its template cannot hold is refused, with the reason, instead of being built half-way.
TEST_F(ParkRefusalTest, AParkWhoseTemplateCannotHoldItsAgentsIsRefusedWithTheReason) {
  Tidewell::FactoryDataMgr& parks = StartParks();
  // One attendant is already there, so six hires make seven for the template's six idle points.
  for (int hire = 0; hire < 6; ++hire) parks.CurFactoryInfo()->OnSuccessGenRobot(Tidewell::RobotType::Cashier, true);
  engine::LogCapture log;
  Tidewell::GameViewMgr& view = launch->sceneObject().AddComponent<Tidewell::GameViewMgr>();
  view.Init();
  const std::string reason =
      "Park template Factory_SunnyCove: Points/CashierWaitPoint: 6 attendant idle points for 7 attendants";
  // Counted before InitFactory, whose own error line contains the same reason and would raise the
  // count to 2.
  EXPECT_EQ(log.Count(reason), 1u);
  EXPECT_EQ(view.RefusalOf("Factory_SunnyCove"), reason);
  EXPECT_EQ(view.RefusalOf("Factory_CoralBay"), "");

  view.InitFactory();
  EXPECT_EQ(view.mCurFacView(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameViewMgr: park 1 is not shown: " + reason));
  EXPECT_EQ(launch->sceneObject().GetChild(0).childCount(), 0u) << "nothing was built";
}

}  // namespace
