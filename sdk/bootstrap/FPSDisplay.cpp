/*
 * Feeds each frame's unscaled time to the counter and shows its text through the label or, without
 * one, by immediate drawing.
 */
#include "sdk/bootstrap/FPSDisplay.h"

#include <string>

#include "engine/camera/Screen.h"
#include "engine/core/Time.h"

namespace Kestrel::Bundles::Internal {

void FPSDisplay::Tick() {
  frameRate_.Tick(engine::Time::realFrameDelta());
  if (engine::Text* label = textMesh.Get()) {
    label->SetText(frameRate_.Text());
    return;
  }
  // Copied on each tick, so changes to size or colour show while running.
  style.fontSize = size;
  style.bold = true;
  style.textColor = colour;
}

void FPSDisplay::OnDrawLabels() {
  const std::string text = frameRate_.Text();
  if (textMesh.Get()) return;
  float x = position.x;
  if (alignment == Alignment::Right) {
    // With a width of 1080, a margin of 16 and text 200 wide, x is 864.
    x = static_cast<float>(engine::Screen::width()) - position.x - engine::ImmediateGui::CalcSize(text, style).x;
  }
  engine::ImmediateGui::Label({x, position.y, LabelWidth, LabelHeight}, text, style);
}

}  // namespace Kestrel::Bundles::Internal
