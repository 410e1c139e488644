#pragma once
// A clean scene and clock for the animation tests, with an assets root for their templates.

#include <string_view>

#include "../SceneFixture.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "support/AssetRoot.h"

namespace animtest {

class AnimTest : public scenetest::SceneTest {
 protected:
  // A copy of a template written from JSON text.
  engine::SceneObject& Spawn(std::string_view json) {
    assets.Write("Anim.json", json);
    engine::Template::ClearCache();
    const auto loaded = engine::Template::Load("Anim");
    EXPECT_TRUE(loaded);
    return engine::Instantiate(*loaded);
  }

  void Frames(int count, float frameTime) {
    for (int i = 0; i < count; ++i) player.Step(frameTime);
  }

  testsupport::AssetRoot assets{"anim"};
};

}  // namespace animtest
