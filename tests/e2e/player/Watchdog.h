#pragma once
// Watches the shown park for things that stop moving: a visitor, a visitor record without its visitor,
// a busy attendant, an occupied seat, a ticket counter with a queue, a car away from its boarding place.
// Each is sampled by what it shows (position, state, waiting flags, who it holds); one that is busy and
// shows the same for longer than the limit is stuck. A visitor waiting for a seat while every seat of its
// block is taken is queueing, not stuck (the seats are watched). It also checks that the park earns while
// it has an unlocked block.

#include <cstddef>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace playtest {

class Watchdog {
 public:
  static constexpr double kStuckSecs = 120;
  static constexpr std::size_t kMaxFaults = 200;

  // Samples the shown park at game time `now`.
  void Sample(double now);
  // The scene was rebuilt (restart, park switch): what was watched is gone.
  void Forget(double now);

  // One line per stuck thing, at the moment it passed the limit.
  const std::vector<std::string>& faults() const { return faults_; }
  // How many times each kind of thing got stuck ("visitor (WaitServe)", "car", "no income").
  const std::map<std::string, int>& stuckByKind() const { return stuckByKind_; }
  // The longest time anything stood still while busy, in seconds.
  double longestStill() const { return longestStill_; }

 private:
  struct Track {
    std::size_t signature = 0;
    double since = 0;
    bool reported = false;
  };
  void Watch(const std::string& what, std::size_t signature, double now);
  void Fault(const std::string& text, double now);

  std::unordered_map<std::string, Track> tracks_;
  std::unordered_map<std::string, bool> seen_;
  std::vector<std::string> faults_;
  std::map<std::string, int> stuckByKind_;
  double longestStill_ = 0;
  double lastTotal_ = -1;
  double lastEarnAt_ = 0;
  int lastPark_ = 0;
};

}  // namespace playtest
