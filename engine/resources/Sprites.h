#pragma once
// Sprites by resource path, from the atlas descriptions under the assets root: every ".atlas" file is a
// JSON object {"sprites": [{"name": "Coin", "size": [64, 64], "color": "#FFD54F"}, ...]} whose sprites
// have the paths atlas folder + "/" + name ("Tidewell/RefTextures/Coin"), found ignoring case.
// A sprite gives a "color" or an "image" (a file beside the atlas); an entry that does not fit is
// reported with the atlas's path and skipped; of two sprites with one path the first, in path order of
// the atlases, stays.

#include <string_view>

#include "engine/resources/Sprite.h"

namespace engine {

class Sprites {
 public:
  // The sprite at the path, or null; nothing is logged for a missing sprite. The atlases are read on
  // the first request after the assets root was set.
  static const Sprite* Find(std::string_view path);
  // Forgets the atlases read so far; for tests.
  static void Reset();
};

}  // namespace engine
