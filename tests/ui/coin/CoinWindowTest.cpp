/*
 * Opens the shipped coin bar without booting the game and feeds it fly events, most of them with
 * something wrong: no icon template, an icon without its image, or an absurd count. In each case
 * the bar has to carry on, report the problem in the log and leave the pool in order.
 */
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

TEST_F(CoinWindowTest, TheShippedTemplatesLoadCleanAndTheBarIsWired) {
  // Clearing the cache makes each template be read again under the log capture. A cached copy
  // would load silently and hide its warnings.
  for (const char* path : {"Tidewell/UI/Win_CoinWindow", "Particle/FxFly", "Particle/CoinFlyTxt"}) {
    SCOPED_TRACE(path);
    engine::Template::ClearCache();
    engine::LogCapture log;
    EXPECT_NE(engine::Template::Load(path), nullptr);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
  }
  const TQArt::CoinArtWin& art = *CoinWindow::Instance()->mCoinArtWin;
  EXPECT_TRUE(art.mImgCoin && art.mTxtCoin && art.mGoDiamond && art.mImgDiamond && art.mTxtDiamond);
  // The diamond icon must be a child of the diamond group, so that switching the group off hides
  // it as well.
  EXPECT_EQ(art.mImgDiamond->sceneObject().parent(), art.mGoDiamond.Get());
  EXPECT_FALSE(CoinWindow::Instance()->windowInfo()->mBlockCtrl);
}

TEST_F(CoinWindowTest, AMissingIconTemplateSkipsTheBurstWithOneLine) {
  // An empty asset root hides the shipped icon template from the load that follows.
  testsupport::AssetRoot empty("coin-window-no-fly");
  engine::LogCapture log;
  Fly(3);
  Fly(2);
  // One line for both bursts, although they ask for five icons in all.
  EXPECT_EQ(log.Count("Failed Load Prefab from Particle/FxFly"), 1u);
  Frames(5);
}

TEST_F(CoinWindowTest, AnIconWithoutItsImageChildIsSkippedWithALineEach) {
  ObjectPool::Instance().RegPrefab(
      engine::Template::Parse(R"({"name": "FxFly", "components": [{"type": "FxCoinProxy"}]})", "test/FxFly"));
  engine::LogCapture log;
  Fly(3);
  EXPECT_EQ(log.Count("has no child imgIcon; it is skipped"), 3u);
  // Three icons were tried but one is idle: a rejected icon goes back to the pool at once and is
  // handed out again for the next try.
  EXPECT_EQ(ObjectPool::Instance().IdleCount("FxFly(Clone)"), 1u);
  Frames(5);
}

TEST_F(CoinWindowTest, OneEventSpawnsAtMostItsCap) {
  engine::LogCapture log;
  Fly(1000000);
  EXPECT_EQ(log.Count("CoinWindow: 1000000 flying icons asked, 50 shown"), 1u);
  Run(3.0f);
  // After the flights the pool holds as many icons as the cap, so the rest of the million were
  // never created.
  EXPECT_EQ(ObjectPool::Instance().IdleCount("FxFly(Clone)"), static_cast<std::size_t>(CoinWindow::kMaxFlyCount));
}

}  // namespace
