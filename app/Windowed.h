#pragma once
// The windowed run of the game, when this build has a windowed backend.

namespace engine {
class Player;
}

// The frame rate of real-time runs while the game sets no target.
inline constexpr int kDefaultFrameRate = 60;

// Opens the window and runs the game in it, following the clock, until it quits. False, with a warning
// logged, when there is no window to open: the caller runs headless instead.
bool RunWindowed(engine::Player& player);
