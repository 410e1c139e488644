#pragma once
// A scene object of its own holding one shape built from its kind.

#include "engine/render/Shape.h"
#include "engine/scene/SceneObject.h"

namespace testsupport {

inline engine::Shape& AddShape(const char* name, engine::ShapeKind kind, engine::Vec3 size, engine::Vec3 at,
                               engine::Color color, engine::ShapeShading shading = engine::ShapeShading::PerFace) {
  engine::SceneObject& object = engine::SceneObject::Create(name);
  object.SetPosition(at);
  engine::Shape& shape = object.AddComponent<engine::Shape>();
  shape.kind = kind;
  shape.size = size;
  shape.color = color;
  shape.shading = shading;
  return shape;
}

}  // namespace testsupport
