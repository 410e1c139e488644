#pragma once
// The scripted player's choices, made from what the screen shows and carried out only as a player
// does: taps on the park (blocks, tip bubbles) through the park's tap handler, button taps in the windows
// through the UI event system, and ads left to the simulated ad network. Each look at the screen takes
// at most one purchase: answer the offline window with its ad, decline the rate-us prompt, claim a flying
// reward with its ad; collect the tips; tap a flying speed or profit boost (not the coin gifts); take
// the boosts the main screen offers; buy vaults; otherwise the next purchase of the good player (support/GoodPlayer.h): a
// block step, the cheapest upgrade task or the entry to the next park, once the coins suffice.

#include <deque>
#include <string>

namespace engine {
class Button;
class SceneObject;
}

namespace playtest {

class GameSession;

class PlayPolicy {
 public:
  PlayPolicy(GameSession& session, bool watchAds) : session_(session), watchAds_(watchAds) {}

  // One look at the screen and the taps it calls for; true when something was bought or entered.
  bool Act();

  // The player's own taps are running (their coins are not ticket sales).
  bool acting() const { return acting_; }
  long long taps() const { return taps_; }
  // Taps that reached no widget, or a purchase that did not happen after its tap.
  long long misses() const { return misses_; }
  const std::string& lastMiss() const { return lastMiss_; }
  long long purchases() const { return purchases_; }

 private:
  bool AnswerOfflineWindow();
  // The rate-us prompt is declined, a flying reward's claim window taken with its ad.
  bool AnswerPopups();
  // Taps the flying reward while it is on screen; its claim window answers on the next look.
  bool TakeFlyer();
  void CollectTips();
  void TakeBoosts();
  bool EnterNextPark();
  bool BuyVault();
  bool BuyBest();
  // Coins per second the current park took lately (sales, tips, rewards).
  double EarnRate();
  bool BuyTask();
  bool LevelBlock(int type);

  // A tap on a screen widget; false when another widget took it.
  bool Tap(const engine::SceneObject& widget);
  // A press of an in-world panel button: tapped where the UI reaches it, else submitted as the UI
  // event system submits a selected button.
  bool Press(engine::Button& button);
  void TapWorld(const engine::SceneObject& object, bool overUI);
  void Wait(double seconds);
  void Miss(const std::string& what);

  GameSession& session_;
  bool watchAds_;
  bool acting_ = false;
  long long taps_ = 0;
  long long misses_ = 0;
  long long purchases_ = 0;
  std::string lastMiss_;
  struct Earned {
    double time;
    double total;
    int park;
  };
  std::deque<Earned> earned_;
};

}  // namespace playtest
