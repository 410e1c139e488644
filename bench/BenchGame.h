#pragma once
// Boots the headless game for a benchmark: a fresh data folder, the shipped assets, preferences in memory,
// the start-up scene run until start-up has finished.

#include <functional>
#include <string_view>

#include "engine/player/Player.h"

inline constexpr float kBenchFrame = 1.0f / 60.0f;

// beforeLoad runs just before the start-up scene loads, for preferences the run needs.
void BootHeadlessGame(engine::Player& player, std::string_view dataFolderName,
                      const std::function<void()>& beforeLoad = {});
