#pragma once
// A test panel for render-resolution scaling: the buttons "Fire1" and "Fire2" lower and raise the render
// scale in steps within its limits, and the label shows the scale, the scaled resolution and what the
// last frame cost.

#include <array>

#include "engine/render/FrameCosts.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateFields.h"
#include "engine/ui/Text.h"

class DynamicResolutionTest : public engine::Component {
 public:
  static constexpr int kNumFrameTimings = 2;

  engine::Ref<engine::Text> screenText;
  std::array<engine::FrameCost, 3> frameTimings{};
  float maxResolutionWidthScale = 1.0f;
  float maxResolutionHeightScale = 1.0f;
  float minResolutionWidthScale = 0.5f;
  float minResolutionHeightScale = 0.5f;
  float scaleWidthIncrement = 0.1f;
  float scaleHeightIncrement = 0.1f;
  float m_widthScale = 1.0f;
  float m_heightScale = 1.0f;
  unsigned int m_frameCount = 0;
  double m_gpuFrameTime = 0.0;
  double m_cpuFrameTime = 0.0;

  void BindFields(engine::TemplateFields& fields);

 protected:
  void OnFirstFrame() override;
  void Tick() override;

 private:
  void Rescale();
};
