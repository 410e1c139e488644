// Scene chores of Util.

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "framework/util/Util.h"

namespace {

void ReplaceLocalPosition(engine::SceneObject& object, float engine::Vec3::*axis, float value) {
  // The whole vector is read, changed at the one coordinate the member pointer selects, and
  // written back, so the other two keep their values.
  engine::Vec3 position = object.localPosition();
  position.*axis = value;
  object.SetLocalPosition(position);
}

void ReplaceLocalAngle(engine::SceneObject& object, float engine::Vec3::*axis, float angle) {
  engine::Vec3 angles = object.localEulerAngles();
  angles.*axis = angle;
  object.SetLocalEulerAngles(angles);
}

std::shared_ptr<const engine::Template> LoadTemplate(std::string_view filePath) {
  auto original = engine::Template::Load(filePath);
  // A failed load is logged once here and the null passed on, so the callers only have to test for
  // it.
  if (!original) engine::Log::Error("filePath " + std::string(filePath) + " not existed!");
  return original;
}

std::string Tagged(const engine::Component& component, std::string_view msg) {
  // typeid on a reference looks at the object behind it, so a derived component is tagged with its
  // own class.
  return "[" + engine::PrintableTypeName(typeid(component)) + "] " + std::string(msg);
}

}  // namespace

void Util::SetPosX(engine::SceneObject& object, float x) { ReplaceLocalPosition(object, &engine::Vec3::x, x); }
void Util::SetPosY(engine::SceneObject& object, float y) { ReplaceLocalPosition(object, &engine::Vec3::y, y); }
void Util::SetPosZ(engine::SceneObject& object, float z) { ReplaceLocalPosition(object, &engine::Vec3::z, z); }
void Util::SetRotX(engine::SceneObject& object, float angle) { ReplaceLocalAngle(object, &engine::Vec3::x, angle); }
void Util::SetRotY(engine::SceneObject& object, float angle) { ReplaceLocalAngle(object, &engine::Vec3::y, angle); }
void Util::SetRotZ(engine::SceneObject& object, float angle) { ReplaceLocalAngle(object, &engine::Vec3::z, angle); }

void Util::SetScale(engine::SceneObject& object, float scale) { object.SetLocalScale({scale, scale, scale}); }

void Util::SetExpandActive(engine::SceneObject& object, bool active) {
  if (object.IsActiveSelf() != active) object.SetActive(active);
}

void Util::ClearChildren(engine::SceneObject& object, bool /*clearImmediate*/) {
  // Destroying detaches a child at once, which shifts the ones after it. Going down from the end
  // keeps the remaining indices valid: three children go as 2, 1, 0. The index is unsigned, so the
  // loop stops at 0 and uses i - 1.
  for (std::size_t i = object.childCount(); i > 0; --i) object.GetChild(i - 1).Destroy();
}

engine::SceneObject* Util::AddGameObj(engine::SceneObject* parent, std::string_view filePath) {
  // This local shares ownership of the template, keeping it alive until the copy has been made.
  const auto original = LoadTemplate(filePath);
  return original ? &AddGameObj(parent, *original) : nullptr;
}

engine::SceneObject& Util::AddGameObj(engine::SceneObject* parent, const engine::Template& original) {
  engine::SceneObject& copy = engine::Instantiate(original, parent);
  // The parent is set before the world position and rotation, so an offset parent does not move
  // the copy away from the origin. The scale is left as instantiated.
  copy.SetPosition(engine::Vec3::Zero());
  copy.SetRotation(engine::Quat::Identity());
  return copy;
}

engine::SceneObject* Util::AddUIObj(engine::SceneObject* parent, std::string_view filePath) {
  const auto original = LoadTemplate(filePath);
  // Unlike AddGameObj, nothing is reset afterwards, since that would overwrite the template's
  // layout.
  return original ? &engine::Instantiate(*original, parent) : nullptr;
}

int Util::ChildIndex(const engine::SceneObject& parent, const engine::SceneObject& child) {
  for (std::size_t i = 0; i < parent.childCount(); ++i) {
    // Compared by address, so an equal-looking sibling does not match, and a grandchild gives -1.
    if (&parent.GetChild(i) == &child) return static_cast<int>(i);
  }
  return -1;
}

engine::SceneObject* Util::FindRecurse(const engine::SceneObject& parent, std::string_view child) {
  // The lookup from this object comes first, so a match here wins over one deeper down.
  if (engine::SceneObject* found = parent.Find(child)) return found;
  for (std::size_t i = 0; i < parent.childCount(); ++i) {
    // Each child tries the full path relative to itself, so a path such as "A/B" may start at any
    // depth. The first hit ends the search.
    if (engine::SceneObject* found = FindRecurse(parent.GetChild(i), child)) return found;
  }
  return nullptr;
}

void Util::SetLayerRecursively(engine::SceneObject& object, int layer) {
  object.SetLayer(layer);
  // Every descendant gets the same layer, so the order of the visit does not affect the result.
  for (std::size_t i = object.childCount(); i > 0; --i) SetLayerRecursively(object.GetChild(i - 1), layer);
}

void Util::Log(const engine::Component& component, std::string_view msg) {
  engine::Log::Info(Tagged(component, msg));
}

void Util::LogWarning(const engine::Component& component, std::string_view msg) {
  engine::Log::Warning(Tagged(component, msg));
}
