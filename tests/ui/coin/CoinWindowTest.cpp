#include <gtest/gtest.h>

#include "CoinFxFixture.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "framework/events/EventManager.h"
#include "shell/events/MoneyEvents.h"
#include "support/AssetRoot.h"
#include "ui/coin/CoinWindow.h"

namespace {

using TQFramework::UI::CoinWindow;
using Tidewell::CurrencyType;

class CoinWindowTest : public CoinFxTest {
 protected:
  void SetUp() override {
    CoinFxTest::SetUp();
    CoinWindow::OpenWindow();
    ASSERT_NE(CoinWindow::Instance(), nullptr);
    ASSERT_TRUE(CoinWindow::Instance()->hasOpen);
  }
  static void Fly(int count) {
    Pebblekit::EventManager::Broadcast(LGCoinFly(CurrencyType::Coin, {100.0f, 100.0f, 0.0f}, count));
  }
};

TEST_F(CoinWindowTest, AMissingIconTemplateSkipsTheBurstWithOneLine) {
  testsupport::AssetRoot empty("coin-window-no-fly");
  engine::LogCapture log;
  Fly(3);
  Fly(2);
  EXPECT_EQ(log.Count("Failed Load Prefab from Particle/FxFly"), 1u);
  Frames(5);
}

TEST_F(CoinWindowTest, AnIconWithoutItsImageChildIsSkippedWithALineEach) {
  ObjectPool::Instance().RegPrefab(
      engine::Template::Parse(R"({"name": "FxFly", "components": [{"type": "FxCoinProxy"}]})", "test/FxFly"));
  engine::LogCapture log;
  Fly(3);
  EXPECT_EQ(log.Count("has no child imgIcon; it is skipped"), 3u);
  EXPECT_EQ(ObjectPool::Instance().IdleCount("FxFly(Clone)"), 1u);
  Frames(5);
}

TEST_F(CoinWindowTest, OneEventSpawnsAtMostItsCap) {
  engine::LogCapture log;
  Fly(1000000);
  EXPECT_EQ(log.Count("CoinWindow: 1000000 flying icons asked, 50 shown"), 1u);
  Run(3.0f);
  EXPECT_EQ(ObjectPool::Instance().IdleCount("FxFly(Clone)"), static_cast<std::size_t>(CoinWindow::kMaxFlyCount));
}

}  // namespace
