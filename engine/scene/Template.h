#pragma once
// A template: a tree of scene objects with their components and fields, read from JSON, that
// Instantiate copies into the scene. A template never changes once loaded and is shared by every copy.
//
// The JSON form (resource "<path>.json"): one object per scene object,
//   {"name": "Win_Main", "active": true, "layer": 5,
//    "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//    "components": [{"type": "TQArt.WindowInfo", "fields": {"windowType": "Modal"}}],
//    "children": [ ...the same form... ]}
// Every member is optional: the name defaults to the last part of the path (children: "Node"),
// "active" to true, "layer" to 0 (0 to 31), the local position to zero, the local rotation (Euler
// angles in degrees) to none and the local scale to one. A component's "type" is the name it was
// registered under (ComponentRegistry); its "fields" are read by its BindFields (TemplateFields).
//
// A template that is no valid JSON, has a member of the wrong kind, names an unknown component type or
// nests scene objects more than 64 levels deep is reported with its path and the reason, and is not
// loaded. When it loads it is checked by building it once, inactive: fields that do not fit, unknown
// fields and references that lead nowhere are reported (the template still loads; those fields keep
// their defaults).

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

struct TemplateComponent {
  const ComponentType* type = nullptr;
  // A JSON object; shared by the copies of the template.
  std::shared_ptr<const nlohmann::json> fields;
};

struct TemplateNode {
  std::string name;
  bool active = true;
  int layer = 0;
  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale = Vec3::One();
  std::vector<TemplateComponent> components;
  std::vector<TemplateNode> children;
};

class Template {
  // Only Parse makes templates.
  struct Passkey {
    explicit Passkey() = default;
  };

 public:
  explicit Template(Passkey) {}

  // The template in the JSON text; `path` names it (and gives the root's default name). Null, and an
  // error "Template <path> not loaded: <reason>", when it does not fit.
  static std::shared_ptr<const Template> Parse(std::string_view json, std::string_view path);
  // The template at the resource path, loaded once and kept; null when there is no such file (nothing
  // logged: the caller says what is missing) or when it does not parse (logged once).
  static std::shared_ptr<const Template> Load(std::string_view path);
  // Whether a template file exists at the resource path, without loading it.
  static bool Exists(std::string_view path);
  // Forgets every loaded template; for tests. Setting the assets root does the same.
  static void ClearCache();

  const std::string& path() const { return path_; }
  const std::string& name() const { return root_.name; }
  const TemplateNode& root() const { return root_; }
  std::size_t objectCount() const { return objectCount_; }
  // "name (engine.Template)", the text form used in log lines.
  std::string ToString() const;

 private:
  std::string path_;
  TemplateNode root_;
  std::size_t objectCount_ = 0;
};

}  // namespace engine
