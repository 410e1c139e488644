#pragma once
// Throws a picture along its object's forward onto the shapes in front of it, as blob shadows are cast:
// through an orthographic (half the height in world units) or perspective projection between its near and
// far planes, painting on every layer but the ignored ones. Its material's pictures are named slots.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "engine/render/PictureTarget.h"
#include "engine/scene/Component.h"

namespace engine {

class TemplateFields;

class ShadowProjector : public Component {
 public:
  bool orthographic = false;
  float orthographicSize = 10.0f;
  float fieldOfView = 30.0f;
  float nearPlane = 0.1f;
  float farPlane = 100.0f;
  // One bit per layer not painted on.
  std::int32_t ignoredLayers = 0;

  void BindFields(TemplateFields& fields);

  void SetPicture(const std::string& slot, std::shared_ptr<const PictureTarget> picture);
  // None when the slot is empty.
  const PictureTarget* picture(std::string_view slot) const;

 private:
  OrderedMap<std::string, std::shared_ptr<const PictureTarget>> pictures_;
};

}  // namespace engine
