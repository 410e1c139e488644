/*
 * Steps the render scale on button presses and writes the result to a label. Tick first applies
 * the buttons through Rescale, then reads the newest frame costs, so the label already shows the
 * scale chosen in the same frame.
 */
#include "shell/quality/DynamicResolutionTest.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/camera/Screen.h"
#include "engine/core/Culture.h"
#include "engine/input/Input.h"
#include "engine/render/DisplaySettings.h"
#include "engine/scene/ComponentRegistry.h"

namespace {

const engine::ComponentRegistrar<DynamicResolutionTest> registerDynamicResolutionTest;

// Rounds up, so a part of a pixel counts as a whole one: 1001 pixels at 0.5 give 500.5 and so 501.
int Scaled(int pixels, float factor) {
  return static_cast<int>(std::ceil(static_cast<float>(pixels) * factor));
}

// Uses the scale the display settings report, not m_widthScale, which is the scale asked for.
int ScaledWidth() { return Scaled(engine::Screen::width(), engine::DisplaySettings::renderScaleX()); }
int ScaledHeight() { return Scaled(engine::Screen::height(), engine::DisplaySettings::renderScaleY()); }

}  // namespace

void DynamicResolutionTest::BindFields(engine::TemplateFields& fields) {
  fields("screenText", screenText);
  fields("maxResolutionWidthScale", maxResolutionWidthScale);
  fields("maxResolutionHeightScale", maxResolutionHeightScale);
  fields("minResolutionWidthScale", minResolutionWidthScale);
  fields("minResolutionHeightScale", minResolutionHeightScale);
  fields("scaleWidthIncrement", scaleWidthIncrement);
  fields("scaleHeightIncrement", scaleHeightIncrement);
}

void DynamicResolutionTest::OnFirstFrame() {
  if (engine::Text* text = screenText.Get()) {
    text->SetText(engine::Culture::Format("Scale: {0:F3}x{1:F3}\nResolution: {2}x{3}\n", m_widthScale,
                                          m_heightScale, ScaledWidth(), ScaledHeight()));
  }
}

void DynamicResolutionTest::Tick() {
  Rescale();
  ++m_frameCount;
  // The first two ticks leave the label from OnFirstFrame in place; costs are read from the third
  // on.
  if (m_frameCount < 3) return;
  // Fills two of the three entries, and the label uses entry 0.
  engine::FrameCosts::Newest(std::span(frameTimings).first(kNumFrameTimings));
  m_gpuFrameTime = frameTimings[0].renderMs;
  m_cpuFrameTime = frameTimings[0].frameMs;
  if (engine::Text* text = screenText.Get()) {
    text->SetText(engine::Culture::Format(
        "Scale: {0:F3}x{1:F3}\nResolution: {2}x{3}\nScaleFactor: {4:F3}x{5:F3}\nGPU: {6:F3} CPU: {7:F3}",
        m_widthScale, m_heightScale, ScaledWidth(), ScaledHeight(), engine::DisplaySettings::renderScaleX(),
        engine::DisplaySettings::renderScaleY(), m_gpuFrameTime, m_cpuFrameTime));
  }
}

void DynamicResolutionTest::Rescale() {
  const float oldWidth = m_widthScale;
  const float oldHeight = m_heightScale;
  if (engine::Input::ButtonWentDown("Fire1")) {
    // Clamped at the lower limit: at 0.5 a further press stays at 0.5.
    m_widthScale = std::max(minResolutionWidthScale, m_widthScale - scaleWidthIncrement);
    m_heightScale = std::max(minResolutionHeightScale, m_heightScale - scaleHeightIncrement);
  }
  // Not an else: with both buttons in one frame the raise follows the lowering, so from 0.5 the
  // width stays at 0.5 and then goes to 0.6.
  if (engine::Input::ButtonWentDown("Fire2")) {
    m_widthScale = std::min(maxResolutionWidthScale, m_widthScale + scaleWidthIncrement);
    m_heightScale = std::min(maxResolutionHeightScale, m_heightScale + scaleHeightIncrement);
  }
  // Skips the engine call when the limits or opposite steps left both scales unchanged.
  if (m_widthScale != oldWidth || m_heightScale != oldHeight) {
    engine::DisplaySettings::SetRenderScale(m_widthScale, m_heightScale);
  }
}
