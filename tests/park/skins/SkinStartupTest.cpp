/*
 * Boots the real start-up scene, checks that the skin table arrived, then wears one skin and
 * compares a factory block's unit price before and after.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "park/model/FactoryDataMgr.h"
#include "park/skins/SkinLogic.h"
#include "shell/GameLaunch.h"
#include "shell/ShellFixture.h"
#include "shell/StartupScene.h"

namespace {

class SkinStartupTest : public ShellTest {
 protected:
  SkinStartupTest() { engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR); }

  void Boot() {
    ASSERT_TRUE(Tidewell::LoadStartupScene());
    // Stepping ends as soon as inited is set, after at most 30 frames of 0.05 s, 1.5 s in all; the
    // assertion below tells a timeout from success.
    for (int frame = 0; frame < 30 && !Tidewell::GameLaunch::Instance()->inited; ++frame) player.Step(0.05f);
    ASSERT_TRUE(Tidewell::GameLaunch::Instance()->inited);
  }
};

TEST_F(SkinStartupTest, StartUpLoadsTheSkinTableAndTheWornItemsPriceTheShownPark) {
  engine::LogCapture log;
  Boot();
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Refdata/Skin"));
  Tidewell::SkinLogic* skins = Tidewell::SkinLogic::Instance();
  ASSERT_NE(skins, nullptr);
  EXPECT_EQ(Tidewell::RefSkin::cacheMap.Size(), 27u);
  Tidewell::ProducerBlockInfo& block =
      *Tidewell::FactoryDataMgr::Instance()->CurFactoryInfo()->BlockOfType(Tidewell::ProducerType::A);
  // Read before Wear, because UnitPrice already includes the bonus afterwards.
  const double base = block.UnitPrice();
  skins->RandomBox(6, 0, 0, 0, 5).front()->Wear();
  EXPECT_DOUBLE_EQ(block.UnitPrice(), base + skins->GetGlobalBuffVal(Tidewell::SkinGrade::Legendary, base));
  EXPECT_GT(block.UnitPrice(), base * 1.8);
}

}  // namespace
