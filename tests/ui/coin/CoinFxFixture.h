#pragma once
// The shipped window fixture with the scene-object pool, and a clock stepped in frames of a power of
// two so that the effects' sums of frame time are exact.

#include <cmath>
#include <string_view>

#include "../ShippedWindowFixture.h"
#include "engine/scene/SceneObject.h"
#include "framework/pool/ObjectPool.h"

class CoinFxTest : public ShippedWindowTest {
 protected:
  static constexpr float kFrame = 1.0f / 64.0f;

  void SetUp() override {
    ShippedWindowTest::SetUp();
    UseProjectFolder();
    ObjectPool::Instance().Init();
  }

  // The component T of an object taken from the pool.
  template <typename T>
  static T& Taken(std::string_view path) {
    engine::SceneObject* object = ObjectPool::Instance().Get(path, nullptr, false);
    EXPECT_NE(object, nullptr);
    T* component = object ? object->GetComponent<T>() : nullptr;
    EXPECT_NE(component, nullptr);
    return *component;
  }

  // Steps whole frames covering the seconds.
  void Run(float seconds) { Frames(static_cast<int>(std::ceil(seconds / kFrame)), kFrame); }

  // Steps frames until the object is inactive; the seconds it took (or more than limit).
  float SecondsUntilInactive(const engine::SceneObject& object, float limit) {
    float elapsed = 0.0f;
    while (object.IsActiveSelf() && elapsed <= limit) {
      Frames(1, kFrame);
      elapsed += kFrame;
    }
    return elapsed;
  }
};
