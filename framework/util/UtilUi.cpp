// UI chores of Util.

#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Image.h"
#include "framework/util/Util.h"

namespace {

// Scene layers of the in-world panels and of the windows.
constexpr int kSceneUILayer = 3;
constexpr int kUILayer = 5;

}  // namespace

void Util::SetText(const engine::Ref<engine::Text>& label, float value) {
  if (engine::Text* text = label.Get()) text->SetText(engine::Culture::FormatFloat(value));
}

void Util::SetText(const engine::Ref<engine::Text>& label, const engine::DateTime& date) {
  if (engine::Text* text = label.Get()) text->SetText(engine::Culture::Format("{0}-{1}-{2}", date.year, date.month, date.day));
}

void Util::SetAlpha(engine::Graphic& graphic, float a) { graphic.SetAlpha(a); }

void Util::SetRGB(engine::Graphic& graphic, engine::Color color) {
  color.a = graphic.alpha();
  graphic.SetColor(color);
}

void Util::SetColor(engine::Text& label, engine::Color color) { label.SetColor(color); }

void Util::SetSprite(const engine::Button& button, const engine::Sprite* sprite) {
  if (auto* image = button.sceneObject().GetComponent<engine::Image>()) image->SetSprite(sprite);
}

bool Util::IsPointerOverUIObject() {
  // A press and a release in one frame may have closed the widget the press landed on.
  if (engine::PointerRouter::PressLandedThisFrame((1 << kUILayer) | (1 << kSceneUILayer))) return true;
  std::vector<engine::SceneObject*> hits;
  engine::PointerRouter::CastRayAll(engine::Input::PointerPosition(), hits);
  for (const engine::SceneObject* hit : hits) {
    if (hit->layer() == kUILayer || hit->layer() == kSceneUILayer) return true;
  }
  return false;
}
