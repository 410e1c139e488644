/*
 * Turns pointer and button input fed at any time into one fixed state per frame. The feeding
 * methods only queue; BeginFrame replays the queue in order and sets what the query methods then
 * report until the next BeginFrame. All of it lives in one static state without locking.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

enum class PointerEventKind { Press, Move, Release };

struct PointerChange {
  PointerEventKind kind;
  Vec2 position;
};

struct PointerState {
  bool down = false;
  bool held = false;
  bool up = false;
  Vec2 position;
  // Cleared, not freed, each frame: no allocation in the steady state.
  std::vector<PointerChange> pending;
  Input::OverUITest overUI;
  std::vector<std::string> buttonsDown;
  std::vector<std::string> buttonsPending;
};

PointerState& State() {
  static PointerState state;
  return state;
}

}  // namespace

bool Input::PointerDown() { return State().down; }
bool Input::PointerHeld() { return State().held; }
bool Input::PointerUp() { return State().up; }
Vec2 Input::PointerPosition() { return State().position; }

// Calling an empty std::function would throw, so the test's presence is checked first.
bool Input::IsPointerOverUI() {
  const PointerState& state = State();
  return state.overUI && state.overUI(state.position);
}

void Input::SetOverUITest(OverUITest test) { State().overUI = std::move(test); }

void Input::Press(Vec2 position) { State().pending.push_back({PointerEventKind::Press, position}); }
void Input::Move(Vec2 position) { State().pending.push_back({PointerEventKind::Move, position}); }
void Input::Release(Vec2 position) { State().pending.push_back({PointerEventKind::Release, position}); }

bool Input::ButtonWentDown(std::string_view name) {
  const auto& down = State().buttonsDown;
  return std::find(down.begin(), down.end(), name) != down.end();
}

void Input::FeedButton(std::string_view name) { State().buttonsPending.emplace_back(name); }

void Input::BeginFrame() {
  PointerState& state = State();
  // After the swap the pending list holds last frame's names, which the clear drops while the
  // vector keeps its capacity.
  state.buttonsDown.swap(state.buttonsPending);
  state.buttonsPending.clear();
  // Only the two edges are per frame; held and position carry over.
  state.down = false;
  state.up = false;
  for (const PointerChange& event : state.pending) {
    state.position = event.position;
    // Edges count only when held changes. A Press then Release from rest ends with down and up
    // true and held false; a second Press while held only moves the position.
    if (event.kind == PointerEventKind::Press && !state.held) {
      state.held = true;
      state.down = true;
    } else if (event.kind == PointerEventKind::Release && state.held) {
      state.held = false;
      state.up = true;
    }
  }
  state.pending.clear();
}

void Input::Reset() {
  PointerState& state = State();
  state.down = state.held = state.up = false;
  state.position = {};
  state.pending.clear();
  state.overUI = nullptr;
  state.buttonsDown.clear();
  state.buttonsPending.clear();
}

}  // namespace engine
