/*
 * Measures a burst of coin icons and earn texts from launch until they are back in the pool, with
 * frames and heap allocations per burst. BuildScene resets shared engine and framework state and
 * sets up the interface; Burst then launches the objects and steps the player. TextOwner links
 * Burst to the texts: its count rises as they are handed out and falls as they report back. One
 * burst runs before measuring starts.
 */
#include <benchmark/benchmark.h>

#include <cstddef>

#include "AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/player/Player.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "framework/events/EventManager.h"
#include "framework/pool/ObjectPool.h"
#include "framework/singleton/SingletonRegistry.h"
#include "shell/events/MoneyEvents.h"
#include "ui/coin/CoinWindow.h"
#include "ui/coin/FxEarnProxy.h"
#include "ui/window/UIRootTwoD.h"
#include "ui/window/WindowMgr.h"

namespace {

// 1/64 is exact in binary, unlike 1/60, so adding up frame times brings in no rounding error.
constexpr float kFrame = 1.0f / 64.0f;
constexpr int kIcons = 50;
constexpr int kTexts = 50;
// Has to divide kIcons evenly: 50 / 5 gives 10 events. A remainder would be dropped, and Burst
// could wait for icons that were not launched.
constexpr int kIconsPerEvent = 5;

struct TextOwner : IFlyTxtParent {
  int live = 0;
  // Burst waits for live to reach zero, so each text has to report here once.
  void HideEarn(IFlyTxtChild& /*child*/) override { --live; }
};

// The currency bar on its canvas, with the shipped icon and text templates in the pool.
void BuildScene() {
  engine::Log::SetStderrEnabled(false);
  engine::Scene::Reset();
  engine::Tweens::Reset();
  engine::Template::ClearCache();
  SingletonRegistry::ResetAll();
  Pebblekit::EventManager::Clear();
  engine::Time::Reset();
  engine::Resources::SetRoot(TIDEWELL_ASSETS_DIR);
  engine::SceneObject& rootObject = engine::SceneObject::Create("UIRoot");
  auto& root = rootObject.AddComponent<UIRootTwoD>();
  root.coinCanvas = engine::SceneObject::Create("CoinCanvas", &rootObject).AddComponent<engine::Canvas>();
  root.systemCanvas = engine::SceneObject::Create("SystemCanvas", &rootObject).AddComponent<engine::Canvas>();
  WindowMgr::Instance().mUIPath = "Tidewell/UI";
  ObjectPool::Instance().Init();
  TQFramework::UI::CoinWindow::OpenWindow();
}

// One burst: kIcons icons in events of kIconsPerEvent and kTexts earn texts in one frame, then frames
// until every icon and text is back in the pool. Returns the frames stepped.
int Burst(engine::Player& player, TextOwner& owner) {
  const LGCoinFly fly(Tidewell::CurrencyType::Coin, {540.0f, 600.0f, 0.0f}, kIconsPerEvent);
  for (int i = 0; i < kIcons / kIconsPerEvent; ++i) Pebblekit::EventManager::Broadcast(fly);
  for (int i = 0; i < kTexts; ++i) {
    engine::SceneObject* object = ObjectPool::Instance().Get("Particle/CoinFlyTxt", nullptr, false);
    object->SetPosition({static_cast<float>(i), 2.0f, 0.0f});
    // Amounts run from 1500 to 1549, so each text gets its own value.
    object->GetComponent<FxEarnProxy>()->SetData(1500.0 + i, &owner);
    ++owner.live;
  }
  int frames = 0;
  // Texts are tracked by their owner and icons by the pool's idle count, and both must be home
  // before the burst ends. There is no frame limit, so the loop relies on all of them coming back.
  while (owner.live > 0 || ObjectPool::Instance().IdleCount("FxFly(Clone)") < kIcons) {
    player.Step(kFrame);
    ++frames;
  }
  return frames;
}

void BM_CoinBurstOfFiftyIconsAndFiftyEarnTexts(benchmark::State& state) {
  BuildScene();
  engine::Player player;
  TextOwner owner;
  // Warms the pool to its working size.
  Burst(player, owner);
  std::size_t allocations = 0;
  std::size_t frames = 0;
  for (auto _ : state) {
    const std::size_t before = HeapAllocationCount();
    frames += static_cast<std::size_t>(Burst(player, owner));
    allocations += HeapAllocationCount() - before;
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["frames/iter"] = benchmark::Counter(static_cast<double>(frames) / iterations);
  state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(allocations) / iterations);
  // kIsRate divides the frames by the elapsed time and kInvert turns that over into seconds per
  // frame: 100 frames in 0.05 s give 0.0005.
  state.counters["time/frame"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  engine::Scene::Reset();
}
BENCHMARK(BM_CoinBurstOfFiftyIconsAndFiftyEarnTexts)->Unit(benchmark::kMillisecond);

}  // namespace
