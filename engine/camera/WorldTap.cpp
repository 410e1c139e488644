/*
 * Turns a press and release off the UI into one handler call with a ray through the world camera.
 * The press point is kept in shared state between frames, so a frame without BeginFrame can miss a
 * press or a release.
 */
#include "engine/camera/WorldTap.h"

#include <optional>
#include <utility>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

constexpr float kTapTravel = 1.0f / 50.0f;

struct TapState {
  WorldTap::Handler handler;
  // Where the pointer went down off the UI, while it is held.
  std::optional<Vec2> pressedAt;
};

TapState& State() {
  static TapState state;
  return state;
}

}  // namespace

void WorldTap::SetHandler(Handler handler) { State().handler = std::move(handler); }

void WorldTap::BeginFrame() {
  TapState& state = State();
  const Vec2 at = Input::PointerPosition();
  if (Input::PointerDown()) state.pressedAt = Input::IsPointerOverUI() ? std::nullopt : std::optional<Vec2>(at);
  if (!Input::PointerUp()) return;
  // Taken out before the checks, so a release that fails them still ends the press.
  const std::optional<Vec2> from = std::exchange(state.pressedAt, std::nullopt);
  if (!from || !state.handler || Input::IsPointerOverUI()) return;
  const Vec2 travel = at - *from;
  // A screen 1080 pixels wide allows 21.6 pixels of travel; comparing squares spares the root.
  const float most = kTapTravel * static_cast<float>(Screen::width());
  if (travel.x * travel.x + travel.y * travel.y > most * most) return;
  if (const Camera* camera = Camera::WorldCamera()) state.handler(camera->ScreenRay(at), at);
}

void WorldTap::Reset() { State() = TapState{}; }

}  // namespace engine
