#pragma once
// The frame loop. Each frame runs, in this order:
//   1. the clock advances (scaled time = unscaled time x timeScale);
//   2. Services: the main-thread queue delivers the stand-ins' due callbacks, then services handlers run;
//   3. Input: the UI event system first, then world taps;
//   4. Start: components added since the last frame start;
//   5. Update: every active component, in scene order;
//   6. Routines: routines whose frame or delay wait has run out resume;
//   7. LateUpdate;
//   8. Tweens: tweens and spline followers;
//   9. Render: draw (headless: count the frame), immediate-mode labels;
//  10. EndOfFrame: end-of-frame routines and queued end-of-frame actions.
// Modules fill the phases by registering handlers; handlers of one phase run in registration order.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

enum class FramePhase : std::size_t {
  Services,
  Input,
  Start,
  Update,
  Routines,
  LateUpdate,
  Tweens,
  Render,
  EndOfFrame,
};

inline constexpr std::size_t kFramePhaseCount = static_cast<std::size_t>(FramePhase::EndOfFrame) + 1;

class Player {
 public:
  using Handler = std::function<void()>;
  using HandlerId = std::uint64_t;

  Player();
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // The player that is running the game, if any.
  static Player* Current();

  HandlerId AddPhaseHandler(FramePhase phase, Handler handler);
  void RemovePhaseHandler(HandlerId id);
  // Run once, in registration order, when the game quits.
  HandlerId AddQuitHandler(Handler handler);
  // Run on every focus change with the new focus.
  HandlerId AddFocusHandler(std::function<void(bool)> handler);

  // One frame with the given unscaled frame time.
  void Step(float frameTime);
  // Headless: fixed frame time, as fast as possible, until `seconds` of unscaled time have passed since
  // start or a quit is requested; then quits as the game quits.
  void RunHeadless(double seconds, float frameTime);
  // Follows the wall clock at the target frame rate until a quit is requested; then quits.
  void RunRealtime(int targetFrameRate);

  // Safe from a signal handler: the loop stops after the current frame.
  void RequestQuit();
  bool QuitRequested() const;
  // Runs the quit handlers once.
  void Quit();
  void SetFocus(bool focused);
  bool HasQuit() const { return quit_; }

 private:
  struct Entry {
    HandlerId id;
    Handler handler;
  };
  void RunPhase(FramePhase phase);

  std::array<std::vector<Entry>, kFramePhaseCount> phases_;
  std::vector<Entry> quitHandlers_;
  std::vector<std::pair<HandlerId, std::function<void(bool)>>> focusHandlers_;
  HandlerId nextId_ = 1;
  std::atomic<bool> quitRequested_{false};
  bool quit_ = false;
};

}  // namespace engine
