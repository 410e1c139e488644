#pragma once
// A stand-alone frame-rate label a scene may carry: counts frames on unscaled time and writes
// "FPS: 59.98 (16.67 ms)" into its text label every frame.

#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateFields.h"
#include "engine/ui/Text.h"
#include "sdk/bootstrap/FrameRateCounter.h"

namespace Kestrel::Bundles::Internal {

class FPSDisplay : public engine::Component {
 public:
  float fps() const { return frameRate_.fps(); }
  float frameMS() const { return frameRate_.frameMS(); }

  float updateInterval = 0.5f;
  engine::Ref<engine::Text> textMesh;

  void BindFields(engine::TemplateFields& fields) {
    fields("updateInterval", updateInterval);
    fields("textMesh", textMesh);
  }

 protected:
  void Awake() override { frameRate_ = FrameRateCounter(updateInterval); }
  void Update() override;

 private:
  FrameRateCounter frameRate_;
};

inline const engine::ComponentRegistrar<FPSDisplay> registerFPSDisplay;

}  // namespace Kestrel::Bundles::Internal
