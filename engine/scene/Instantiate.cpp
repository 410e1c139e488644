/*
 * Turns a template into live scene objects in two passes. The first creates the whole tree of
 * objects and components under an inactive root and notes each component with its template source;
 * the second binds the fields. Instantiate then applies the template's own active flag, while
 * CheckTemplate runs the same build with reporting on and destroys it.
 */
#include "engine/scene/Instantiate.h"

#include <string>
#include <vector>

#include "engine/scene/TemplateFields.h"

namespace engine {
namespace {

struct MadeComponent {
  Component* component;
  const TemplateComponent* source;
  const SceneObject* object;
};

void Place(SceneObject& object, const TemplateNode& node) {
  object.SetLayer(node.layer);
  object.SetLocalPosition(node.localPosition);
  object.SetLocalRotation(node.localRotation);
  object.SetLocalScale(node.localScale);
}

void MakeComponents(SceneObject& object, const TemplateNode& node, std::vector<MadeComponent>& made) {
  for (const TemplateComponent& source : node.components) {
    // The list keeps plain pointers, which hold because the object owns the component from here
    // on.
    Component& component = object.AddComponent(source.type->create());
    made.push_back({&component, &source, &object});
  }
}

// The children of `node` under `object`, which lies inside the inactive copy, so nothing wakes yet.
void MakeChildren(SceneObject& object, const TemplateNode& node, std::vector<MadeComponent>& made) {
  for (const TemplateNode& childNode : node.children) {
    SceneObject& child = SceneObject::Create(childNode.name, &object);
    child.SetActive(childNode.active);
    Place(child, childNode);
    MakeComponents(child, childNode, made);
    MakeChildren(child, childNode, made);
  }
}

// The object's path below the copy's root, for reports.
std::string PathBelow(const SceneObject& root, const SceneObject& object) {
  // The root reads as "."; for a root holding Arm, which holds Hand, the loop below starts with
  // "Hand" and ends with "Arm/Hand".
  if (&object == &root) return ".";
  std::string path = object.name();
  for (const SceneObject* up = object.parent(); up && up != &root; up = up->parent()) path = up->name() + "/" + path;
  return path;
}

SceneObject& Build(const Template& original, SceneObject* parent, bool check) {
  SceneObject& root = SceneObject::Create(original.name() + "(Clone)", parent);
  // Must come before the first AddComponent, which refreshes the component at once and could wake
  // it with unread fields.
  root.SetActive(false);
  Place(root, original.root());
  std::vector<MadeComponent> made;
  made.reserve(original.objectCount());
  MakeComponents(root, original.root(), made);
  MakeChildren(root, original.root(), made);
  for (const MadeComponent& entry : made) {
    if (!entry.source->type->bind) continue;
    TemplateFields::Context context;
    context.scope = &root;
    std::string where;
    if (check) {
      where = original.path() + ": " + PathBelow(root, *entry.object) + " (" + entry.source->type->name + ")";
      context.where = where;
      context.report = true;
      // A check reads the fields without loading the templates they name.
      context.loadTemplates = false;
    }
    TemplateFields fields(*entry.source->fields, context);
    entry.source->type->bind(*entry.component, fields);
    if (check) fields.ReportUnread();
  }
  return root;
}

}  // namespace

SceneObject& Instantiate(const Template& original, SceneObject* parent) {
  SceneObject& root = Build(original, parent, false);
  // For a template whose root is inactive this changes nothing, and the copy stays asleep.
  root.SetActive(original.root().active);
  return root;
}

namespace detail {

void CheckTemplate(const Template& original) { Build(original, nullptr, true).Destroy(); }

}  // namespace detail
}  // namespace engine
