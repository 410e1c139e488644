#pragma once
// The frame loop. Each frame runs, in this order:
//   1. the clock advances (scaled time = unscaled time x clockRate) and the pointer takes the input fed
//      since the last frame;
//   2. Services: the main-thread queue delivers the stand-ins' due callbacks, then services handlers run;
//   3. Input: the UI event system first, then world taps;
//   4. FirstFrame: OnFirstFrame of the components that became active and enabled since the last frame;
//   5. Tick: Tick of every active, enabled component, in scene order (roots in order, each depth
//      first in child order);
//   6. Routines: routines whose frame or delay wait has run out resume;
//   7. LateTick: LateTick of every active, enabled component, in scene order;
//   8. Tweens: tweens and spline followers;
//   9. Render: OnDrawLabels of every active, enabled component in scene order (it makes the frame's
//      immediate-mode labels), then the active renderer draws the UI canvases and then the labels
//      (headless: counts the frame);
//  10. EndOfFrame: routines waiting for the end of the frame resume (the routine host's end-of-frame
//      actions among them);
// and, once the frame is over, destroyed scene objects and components are freed.
// Modules fill the phases by registering handlers; in each phase the scene's or routines' own step runs
// first, then the handlers in registration order. A handler may add or remove handlers while it runs: one
// added first runs on the next run of its list, one removed does not run again.
//
// Focus, pause and quit reach every active, enabled component (OnFocusChanged, OnPauseChanged,
// OnQuit) in scene order, then the registered handlers.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/core/HandlerList.h"
#include "engine/render/HeadlessRenderer.h"

namespace engine {

enum class FramePhase : std::size_t {
  Services,
  Input,
  FirstFrame,
  Tick,
  Routines,
  LateTick,
  Tweens,
  Render,
  EndOfFrame,
};

inline constexpr std::size_t kFramePhaseCount = static_cast<std::size_t>(FramePhase::EndOfFrame) + 1;

class Player {
 public:
  using Handler = Delegate<void()>;
  using HandlerId = engine::HandlerId;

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
  HandlerId AddFocusHandler(Delegate<void(bool)> handler);

  // One frame with the given unscaled frame time.
  void Step(float frameTime);
  // Headless: fixed frame time, as fast as possible, until `seconds` of unscaled time have passed since
  // start or a quit is requested; then quits as the game quits.
  void RunHeadless(double seconds, float frameTime);
  // Follows the wall clock until a quit is requested; then quits. Frames follow the display settings'
  // target frame rate, or `targetFrameRate` while they set none. `beforeFrame` (the backend's event
  // pump) runs ahead of every frame.
  void RunRealtime(int targetFrameRate, const std::function<void()>& beforeFrame = {});

  // The renderer of the render phase; the player's own headless one until another is set. A renderer
  // that is set must outlive its use; null goes back to the headless one.
  Renderer& renderer() const { return *renderer_; }
  void SetRenderer(Renderer* renderer) { renderer_ = renderer ? renderer : &headless_; }

  // Safe from a signal handler: the loop stops after the current frame.
  void RequestQuit();
  bool QuitRequested() const;
  // Runs the components' quit callbacks and the quit handlers, once.
  void Quit();
  void SetFocus(bool focused);
  void SetPaused(bool paused);
  bool HasQuit() const { return quit_; }

 private:
  void RunPhase(FramePhase phase);

  std::array<HandlerList<>, kFramePhaseCount> phases_;
  HandlerList<> quitHandlers_;
  HandlerList<bool> focusHandlers_;
  std::atomic<bool> quitRequested_{false};
  bool quit_ = false;
  HeadlessRenderer headless_;
  Renderer* renderer_ = &headless_;
};

}  // namespace engine
