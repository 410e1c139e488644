#pragma once
// A drawn picture: a sprite tinted by its colour, optionally filled only in part.

#include <algorithm>

#include "engine/core/EnumTable.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  TIDEWELL_NESTED_ENUM(Type, int, Simple = 0, Filled = 1)

  // None draws the plain colour.
  const Sprite* sprite() const { return sprite_; }
  void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
  Type type() const { return type_; }
  void SetType(Type type) { type_ = type; }
  // The drawn share of a filled image, clamped to [0, 1].
  float fillLevel() const { return fillLevel_; }
  void SetFillLevel(float amount) { fillLevel_ = std::clamp(amount, 0.0f, 1.0f); }

  void BindFields(TemplateFields& fields);

 private:
  const Sprite* sprite_ = nullptr;
  Type type_ = Type::Simple;
  float fillLevel_ = 1.0f;
};

}  // namespace engine
