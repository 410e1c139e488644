#include "sdk/bootstrap/FPSDisplay.h"

#include "engine/core/Time.h"

namespace Kestrel::Bundles::Internal {

void FPSDisplay::Update() {
  frameRate_.Tick(engine::Time::unscaledDeltaTime());
  if (engine::Text* label = textMesh.Get()) label->SetText(frameRate_.Text());
}

}  // namespace Kestrel::Bundles::Internal
