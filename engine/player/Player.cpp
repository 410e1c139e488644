/*
 * Drives the game one frame at a time. RunHeadless and RunRealtime differ only in how they choose
 * the frame time and when to stop; both call Step, which advances clock and input and then runs
 * the phases in enum order, and both end in Quit. RequestQuit merely sets a flag that the loops
 * read between frames, whereas Quit runs the callbacks.
 */
#include "engine/player/Player.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/anim/SplineFollower.h"
#include "engine/camera/WorldTap.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/DisplaySettings.h"
#include "engine/render/ImmediateGui.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/Scene.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerRouter.h"

namespace engine {
namespace {

Player*& CurrentPlayer() {
  static Player* current = nullptr;
  return current;
}

}  // namespace

Player::Player() {
  // The newest player becomes the current one, replacing any earlier one.
  CurrentPlayer() = this;
  Input::SetOverUITest(&PointerRouter::IsPointerOverUI);
}

Player::~Player() {
  // An older player destroyed after a newer one was made must not clear the newer one's entry.
  if (CurrentPlayer() == this) CurrentPlayer() = nullptr;
}

Player* Player::Current() { return CurrentPlayer(); }

Player::HandlerId Player::AddPhaseHandler(FramePhase phase, Handler handler) {
  return phases_[static_cast<std::size_t>(phase)].Add(std::move(handler));
}

void Player::RemovePhaseHandler(HandlerId id) {
  // The id comes without its phase, so every list is asked; this also removes quit and focus
  // handlers.
  for (auto& handlers : phases_) handlers.Remove(id);
  quitHandlers_.Remove(id);
  focusHandlers_.Remove(id);
}

Player::HandlerId Player::AddQuitHandler(Handler handler) { return quitHandlers_.Add(std::move(handler)); }

Player::HandlerId Player::AddFocusHandler(Delegate<void(bool)> handler) {
  return focusHandlers_.Add(std::move(handler));
}

void Player::RunPhase(FramePhase phase) {
  switch (phase) {
    case FramePhase::Services:
      MainThreadQueue::Drain();
      break;
    case FramePhase::FirstFrame:
      Scene::RunStarts();
      break;
    case FramePhase::Tick:
      Scene::RunTicks();
      break;
    case FramePhase::Routines:
      RoutineRunner::ResumeFrameWaits();
      break;
    case FramePhase::LateTick:
      Scene::RunLateTicks();
      break;
    case FramePhase::EndOfFrame:
      RoutineRunner::ResumeEndOfFrame();
      break;
    case FramePhase::Tweens:
      Tweens::Tick();
      SplineFollower::UpdateAll();
      break;
    case FramePhase::Input:
      PointerRouter::ProcessInput();
      break;
    case FramePhase::Render:
      // Has to precede RunDrawLabels, which makes the labels that RenderFrame then draws.
      ImmediateGui::BeginFrame();
      Scene::RunDrawLabels();
      renderer_->RenderFrame();
      break;
  }
  // Handlers run after the built-in step, so they see its results in the same frame.
  phases_[static_cast<std::size_t>(phase)].Run();
}

void Player::Step(float frameTime) {
  Time::Advance(frameTime);
  Input::BeginFrame();
  WorldTap::BeginFrame();
  // The enum's order is the frame's order: moving an enumerator moves its phase.
  for (std::size_t p = 0; p < kFramePhaseCount; ++p) RunPhase(static_cast<FramePhase>(p));
  // Waits until all phases are done, so objects destroyed during the frame are not freed under
  // code still running in it.
  Scene::FreeDestroyed();
}

void Player::RunHeadless(double seconds, float frameTime) {
  while (!QuitRequested() && Time::realElapsed() < seconds) Step(frameTime);
  Quit();
}

void Player::RunRealtime(int targetFrameRate, const std::function<void()>& beforeFrame) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (!QuitRequested()) {
    if (beforeFrame) beforeFrame();
    // beforeFrame may have requested the quit, and then no further frame should run.
    if (QuitRequested()) break;
    const int target = DisplaySettings::targetFrameRate();
    // Read anew each frame, so a changed setting takes effect at once. A target of 0 with an
    // argument of 60 gives a budget of about 16.7 ms; the max below keeps the division valid for
    // rates of 0 or less.
    const int rate = target > 0 ? target : targetFrameRate;
    const auto frameBudget = std::chrono::duration<double>(1.0 / std::max(1, rate));
    const auto now = Clock::now();
    // A long stall (debugger, suspended process) counts as one short frame, not a jump.
    const float delta = std::min(std::chrono::duration<float>(now - last).count(), 0.1f);
    last = now;
    Step(delta);
    // Counts from the frame's start, so work uses up the budget: after a 5 ms step about 11.7 ms
    // remain. An overrun frame does not sleep.
    std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(frameBudget));
  }
  Quit();
}

void Player::RequestQuit() { quitRequested_.store(true); }

bool Player::QuitRequested() const { return quitRequested_.load(); }

void Player::Quit() {
  if (quit_) return;
  // Set before the callbacks, so a handler that calls Quit again returns at once.
  quit_ = true;
  Scene::SendApplicationQuit();
  quitHandlers_.Run();
}

void Player::SetFocus(bool focused) {
  Scene::SendApplicationFocus(focused);
  focusHandlers_.Run(focused);
}

void Player::SetPaused(bool paused) { Scene::SendApplicationPause(paused); }

}  // namespace engine
