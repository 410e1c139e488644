/*
 * Boots the whole game from its shipped assets and checks the coin bar against the live wallet and
 * data manager. A change of balance travels through events to the labels, and a fly event takes
 * icons from the pool, sends them to a counter and returns them. Each test starts from a finished
 * launch, with the bar, its art record and the wallet at hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "engine/core/DataFolder.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "framework/events/EventManager.h"
#include "framework/pool/ObjectPool.h"
#include "framework/util/Util.h"
#include "park/model/CoinMgr.h"
#include "shell/DataMgr.h"
#include "shell/GameLaunch.h"
#include "shell/ShellFixture.h"
#include "shell/StartupScene.h"
#include "shell/events/MoneyEvents.h"
#include "ui/coin/CoinWindow.h"
#include "ui/coin/FxCoinProxy.h"
#include "ui/window/UIRootTwoD.h"
#include "ui/window/WindowMgr.h"

namespace {

using TQFramework::UI::CoinWindow;
using Tidewell::CoinMgr;
using Tidewell::CurrencyType;

// The shipped game, started as the executable starts it.
class CoinWindowBootTest : public ShellTest {
 protected:
  void SetUp() override {
    // The SDK bundle writes its files there.
    std::filesystem::create_directories(dataDir_);
    // The data folder and the resource root must be set before the scene loads, as the launch
    // begins to use both.
    engine::DataFolder::Set(dataDir_);
    engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR);
    ASSERT_TRUE(Tidewell::LoadStartupScene());
    // The launch runs over several frames. The loop allows up to 200 steps of 0.1 s, that is 20 s
    // of game time, and the assertion after it fails if that was not enough.
    for (int i = 0; i < 200 && !Tidewell::GameLaunch::Instance()->inited; ++i) player.Step(0.1f);
    ASSERT_TRUE(Tidewell::GameLaunch::Instance()->inited);
    bar = CoinWindow::Instance();
    ASSERT_NE(bar, nullptr);
    art = bar->mCoinArtWin;
    ASSERT_NE(art, nullptr);
    wallet = CoinMgr::Instance();
    ASSERT_NE(wallet, nullptr);
  }

  void TearDown() override {
    // The scene goes first, while the folder its objects may write to still exists. The removal
    // takes an error code, so a failure there does not throw.
    engine::Scene::Reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }

  void Run(float seconds) {
    // The step of 1/64 s adds up exactly in a float. Run(0.3f) makes 20 steps, since 19/64 is
    // still below 0.3, and so always covers at least the time asked for.
    for (float t = 0.0f; t < seconds; t += kFrame) player.Step(kFrame);
  }

  // The flying icons now out of the pool.
  static std::vector<FxCoinProxy*> Flying() {
    // Icons in flight are children of the system canvas. The pool's clone name and the active flag
    // tell them from windows and from icons at rest.
    std::vector<FxCoinProxy*> icons;
    const engine::SceneObject& canvas = UIRootTwoD::Instance()->systemCanvas->sceneObject();
    for (std::size_t i = 0; i < canvas.childCount(); ++i) {
      engine::SceneObject& child = canvas.GetChild(i);
      if (child.name() == "FxFly(Clone)" && child.IsActiveSelf()) icons.push_back(child.GetComponent<FxCoinProxy>());
    }
    return icons;
  }

  static constexpr float kFrame = 1.0f / 64.0f;
  // The process id keeps test runs that happen at the same time out of each other's folder.
  const std::filesystem::path dataDir_ =
      std::filesystem::temp_directory_path() / ("tidewell-coin-boot-" + std::to_string(::getpid()));
  CoinWindow* bar = nullptr;
  TQArt::CoinArtWin* art = nullptr;
  CoinMgr* wallet = nullptr;
};

TEST_F(CoinWindowBootTest, StartUpOpensTheBarOnItsLayerShowingTheParkCoinsWithoutBlockingTheCamera) {
  EXPECT_TRUE(bar->hasOpen);
  EXPECT_TRUE(bar->sceneObject().IsActiveInTree());
  EXPECT_EQ(bar->sceneObject().parent(), &UIRootTwoD::Instance()->coinCanvas->sceneObject());
  EXPECT_EQ(bar->sceneObject().layer(), 5);
  EXPECT_FALSE(WindowMgr::Instance().IsBlockCtrl());
  EXPECT_TRUE(wallet->mEnableFacCoin());
  EXPECT_EQ(art->mTxtCoin->text(), Util::ShortStr(wallet->mCoin(), false, true));
  EXPECT_FALSE(art->mGoDiamond->IsActiveSelf()) << "the shipped data manager leaves diamonds off";
}

TEST_F(CoinWindowBootTest, CoinsRefreshOnTheSummaryAndDiamondsOnEveryChange) {
  // Adding the difference to the current balance lands on 1234567 whatever the shipped start
  // balance is.
  wallet->AddCoin(1234567.0 - wallet->mCoin());
  Run(0.3f);
  EXPECT_EQ(art->mTxtCoin->text(), "1.23M");

  wallet->AddCoin(1000.0);
  // The wallet has changed but the label has not. Diamonds, further down, show without any frame
  // in between.
  EXPECT_EQ(art->mTxtCoin->text(), "1.23M") << "coins wait for the throttled summary";
  Run(0.3f);
  EXPECT_EQ(art->mTxtCoin->text(), Util::ShortStr(1235567.0, false, true));

  wallet->AddDiamond(1999.0 - wallet->mDiamond());
  EXPECT_EQ(art->mTxtDiamond->text(), Util::ShortStr(1999.0, false, true));
  // 1999 is a value that the floored and the unfloored short form write differently, so the label
  // proves which form is used.
  EXPECT_NE(art->mTxtDiamond->text(), Util::ShortStr(1999.0, false, false)) << "the label is floored";
}

// Each burst asks for five icons. Biz has its own sprite but flies to the diamond counter, and
// Prestige has no counter here, so it spawns nothing.
TEST_F(CoinWindowBootTest, EachCurrencyFliesItsIconsToItsCounterAndBackToThePool) {
  const DataMgr& data = *DataMgr::Instance();
  struct Case {
    CurrencyType type;
    const engine::Image* target;
    const engine::Sprite* sprite;
    int expected;
  };
  const std::vector<Case> cases = {
      {CurrencyType::Coin, art->mImgCoin.Get(), data.Sprite_Coin(), 5},
      {CurrencyType::Diamond, art->mImgDiamond.Get(), data.Sprite_Diamond(), 5},
      {CurrencyType::Biz, art->mImgDiamond.Get(), data.Sprite_Biz(), 5},
      {CurrencyType::Prestige, nullptr, nullptr, 0},
  };
  ASSERT_NE(data.Sprite_Coin(), nullptr);
  const engine::Vec3 start{300.0f, 700.0f, 40.0f};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::EnumName(c.type)));
    Pebblekit::EventManager::Broadcast(LGCoinFly(c.type, start, 5));
    const std::vector<FxCoinProxy*> icons = Flying();
    ASSERT_EQ(icons.size(), static_cast<std::size_t>(c.expected));
    std::set<std::tuple<float, float>> burstPoints;
    for (const FxCoinProxy* icon : icons) {
      // The target is null for Prestige, but that case has no icons and the loop body is not
      // entered.
      const engine::Vec3 target = c.target->sceneObject().position();
      EXPECT_EQ(icon->targetPos, target);
      // The start keeps x and y of the event but takes z from the counter: the 40 given above is
      // dropped, so the flight stays in the counter's plane.
      EXPECT_EQ(icon->spawnPos, (engine::Vec3{start.x, start.y, target.z}));
      EXPECT_EQ(icon->imgCoin->sprite(), c.sprite);
      burstPoints.insert({icon->flyPos.x, icon->flyPos.y});
    }
    if (c.expected > 0) {
      // The scatter angle is random, so exact points cannot be expected, only that the icons do
      // not all burst to the same spot.
      EXPECT_GT(burstPoints.size(), 1u);
    }
    Run(3.0f);
    EXPECT_TRUE(Flying().empty());
    // The same five icons serve every burst.
    EXPECT_EQ(ObjectPool::Instance().IdleCount("FxFly(Clone)"), 5u);
  }
}

}  // namespace
