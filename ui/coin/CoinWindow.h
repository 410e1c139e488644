#pragma once
// The currency bar at the top of the screen: the current park's coins and, when enabled, the diamonds,
// and the icons that fly from where a currency was earned to its counter. It opens at start-up, never
// closes and never blocks camera control. Coins refresh on the wallet's throttled summary, diamonds on
// every change.

#include <string_view>

#include "engine/math/Vec3.h"
#include "engine/resources/Sprite.h"
#include "ui/coin/CoinArtWin.h"
#include "ui/window/BaseWindowWrapper.h"

class LGCoinFly;
class LGCoinOptChange;
class LGDiamondChange;

namespace TQFramework::UI {

class CoinWindow : public BaseWindowWrapper<CoinWindow> {
 public:
  // The pooled flying icon.
  static constexpr std::string_view kFlyFolder = "Particle";
  static constexpr std::string_view kFlyTemplate = "FxFly";
  // The most icons one fly event spawns.
  static constexpr int kMaxFlyCount = 50;

  TQArt::CoinArtWin* mCoinArtWin = nullptr;

  // Writes both counters: floored short forms of the wallet's coins and diamonds.
  void Refresh();
  // count icons (at most kMaxFlyCount) from start to target; each starts on the target's depth plane.
  void ShowFlyEffect(engine::Vec3 start, engine::Vec3 target, float radius, int count, const engine::Sprite* icon);
  // The coin icon as a scene point: its UI camera screen point, then the scene camera's point there.
  engine::Vec3 WorldPosOfCoin() const;

  void OnCoinFly(const LGCoinFly& e);
  void OnCoinOptChange(const LGCoinOptChange& e);
  void OnDiamonOptChange(const LGDiamondChange& e);

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;

 private:
  static engine::Vec3 PosOf(const engine::Ref<engine::Image>& image);
};

}  // namespace TQFramework::UI
