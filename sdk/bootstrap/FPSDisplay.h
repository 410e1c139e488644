#pragma once
// A stand-alone frame-rate label a scene may carry: counts frames on unscaled time and shows
// "FPS: 59.98 (16.67 ms)", in its text label when it has one, else as an immediate-mode label at its
// position, from the left or from the right edge of the screen.

#include <cstdint>

#include "engine/core/EnumTable.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/ImmediateGui.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateFields.h"
#include "engine/ui/Text.h"
#include "sdk/bootstrap/FrameRateCounter.h"

namespace Kestrel::Bundles::Internal {

class FPSDisplay : public engine::Component {
 public:
  TIDEWELL_NESTED_ENUM(Alignment, std::int32_t, Left = 0, Right = 1)

  // The size of the immediate-mode label's rectangle.
  static constexpr float LabelWidth = 200.0f;
  static constexpr float LabelHeight = 100.0f;

  float fps() const { return frameRate_.fps(); }
  float frameMS() const { return frameRate_.frameMS(); }

  engine::GuiStyle style;
  int size = 16;
  engine::Vec2 position{16.0f, 16.0f};
  Alignment alignment = Alignment::Left;
  engine::Color colour{0.0f, 1.0f, 0.0f, 1.0f};
  float updateInterval = 0.5f;
  engine::Ref<engine::Text> textMesh;

  void BindFields(engine::TemplateFields& fields) {
    fields("size", size);
    fields("position", position);
    fields("alignment", alignment);
    fields("colour", colour);
    fields("updateInterval", updateInterval);
    fields("textMesh", textMesh);
  }

 protected:
  void OnWake() override { frameRate_ = FrameRateCounter(updateInterval); }
  void Tick() override;
  void OnDrawLabels() override;

 private:
  FrameRateCounter frameRate_;
};

inline const engine::ComponentRegistrar<FPSDisplay> registerFPSDisplay;

}  // namespace Kestrel::Bundles::Internal
