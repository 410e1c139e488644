#pragma once
// A drawn picture: a sprite by atlas name, tinted by its colour, optionally filled only in part.

#include <algorithm>
#include <string>
#include <utility>

#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };

  // The sprite's atlas name; empty draws the plain colour.
  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
  Type type() const { return type_; }
  void SetType(Type type) { type_ = type; }
  // The drawn share of a filled image, clamped to [0, 1].
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

 private:
  std::string sprite_;
  Type type_ = Type::Simple;
  float fillAmount_ = 1.0f;
};

}  // namespace engine
