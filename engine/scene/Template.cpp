/*
 * Turns the JSON text of a template into a tree of TemplateNode and keeps the result by resource
 * path. Load asks the cache, then looks for the file, then hands its text to Parse and stores what
 * comes back, null included. Parse sets the root's default name, lets ParseNode fill the tree
 * recursively and has the finished template checked. The first thing that does not fit ends the
 * recursion, and its reason travels up through `error` to the log line.
 */
#include "engine/scene/Template.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/ResourceCache.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Instantiate.h"

namespace engine {
namespace {

// A template that did not parse is kept as null, so it is reported once.
ResourceCache<std::shared_ptr<const Template>>& Cache() {
  static ResourceCache<std::shared_ptr<const Template>> cache;
  return cache;
}

// "UI/Win_Main" has its last slash at index 2, so the name starts at 3: "Win_Main". A path ending
// in a slash gives an empty name, and Parse then writes "root" in its reasons.
std::string ShortName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool Fail(std::string& error, std::string reason) {
  error = std::move(reason);
  return false;
}

// The size is tested before the items are indexed, and `out` is written only once all three are
// known to be numbers.
bool ReadVector(const nlohmann::json& json, Vec3& out) {
  if (!json.is_array() || json.size() != 3) return false;
  for (const auto& item : json) {
    if (!item.is_number()) return false;
  }
  out = {json[0].get<float>(), json[1].get<float>(), json[2].get<float>()};
  return true;
}

// Deepest nesting of scene objects, the root being level 1; building and freeing trees recurses per level.
constexpr int kMaxLevels = 64;

// Reads one scene object, at `level`, and its subtree; false with the reason (naming the object) when it
// does not fit.
bool ParseNode(const nlohmann::json& json, TemplateNode& node, const std::string& where, int level,
               std::size_t& count, std::string& error) {
  // Tested before anything is read: level 64 is accepted, level 65 ends the whole parse.
  if (level > kMaxLevels) {
    return Fail(error, "scene objects nested deeper than " + std::to_string(kMaxLevels) + " levels");
  }
  if (!json.is_object()) return Fail(error, where + " is not a JSON object");
  ++count;
  for (const auto& [key, value] : json.items()) {
    if (key == "name") {
      if (!value.is_string()) return Fail(error, where + ": name is not a text");
      node.name = value.get<std::string>();
    } else if (key == "active") {
      if (!value.is_boolean()) return Fail(error, where + ": active is not true or false");
      node.active = value.get<bool>();
    } else if (key == "layer") {
      // 5.0 is refused because JSON stores it as a float. An unsigned value too large for int64
      // turns negative in the conversion, so the first comparison refuses it.
      if (!value.is_number_integer() || value.get<std::int64_t>() < 0 || value.get<std::int64_t>() > 31) {
        return Fail(error, where + ": layer is not a whole number from 0 to 31");
      }
      node.layer = value.get<int>();
    } else if (key == "position") {
      if (!ReadVector(value, node.localPosition)) return Fail(error, where + ": position is not [x, y, z]");
    } else if (key == "rotation") {
      Vec3 euler;
      if (!ReadVector(value, euler)) return Fail(error, where + ": rotation is not [x, y, z] in degrees");
      node.localRotation = Quat::Euler(euler);
    } else if (key == "scale") {
      if (!ReadVector(value, node.localScale)) return Fail(error, where + ": scale is not [x, y, z]");
    } else if (key == "components") {
      if (!value.is_array()) return Fail(error, where + ": components is not an array");
      for (const auto& entry : value) {
        // end() stands both for an entry that is no object and for a missing "type", so one test
        // covers both before the iterator is dereferenced.
        const auto type = entry.is_object() ? entry.find("type") : entry.end();
        if (type == entry.end() || !type->is_string()) {
          return Fail(error, where + ": a component has no type");
        }
        const ComponentType* registered = ComponentRegistry::Find(type->get<std::string>());
        if (!registered) return Fail(error, where + ": unknown component type " + type->get<std::string>());
        TemplateComponent component{registered, nullptr};
        for (const auto& [member, content] : entry.items()) {
          if (member == "fields") {
            if (!content.is_object()) return Fail(error, where + ": fields of " + registered->name + " is not an object");
            component.fields = std::make_shared<const nlohmann::json>(content);
          } else if (member != "type") {
            return Fail(error, where + ": component " + registered->name + " has an unknown member " + member);
          }
        }
        // With an empty object in place of missing "fields", readers find an object here for every
        // component and need no null test.
        if (!component.fields) component.fields = std::make_shared<const nlohmann::json>(nlohmann::json::object());
        node.components.push_back(std::move(component));
      }
    } else if (key == "children") {
      if (!value.is_array()) return Fail(error, where + ": children is not an array");
      node.children.reserve(value.size());
      for (const auto& childJson : value) {
        TemplateNode& child = node.children.emplace_back();
        child.name = "Node";
        // The name is looked up ahead because the child's own reasons need it, and ParseNode
        // reaches "name" only after "children": the JSON object holds its members sorted by key. A
        // button inside a panel is reported as "Win_Main/Panel/Button".
        const auto childName = childJson.is_object() ? childJson.find("name") : childJson.end();
        const std::string label =
            childName != childJson.end() && childName->is_string() ? childName->get<std::string>() : child.name;
        if (!ParseNode(childJson, child, where + "/" + label, level + 1, count, error)) return false;
      }
    } else {
      return Fail(error, where + ": unknown member " + key);
    }
  }
  return true;
}

}  // namespace

std::shared_ptr<const Template> Template::Parse(std::string_view json, std::string_view path) {
  const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
  if (parsed.is_discarded()) {
    Log::Error("Template " + std::string(path) + " not loaded: not valid JSON");
    return nullptr;
  }
  auto loaded = std::make_shared<Template>(Passkey{});
  loaded->path_ = std::string(path);
  loaded->root_.name = ShortName(path);
  std::string error;
  if (!ParseNode(parsed, loaded->root_, loaded->root_.name.empty() ? "root" : loaded->root_.name, 1,
                 loaded->objectCount_, error)) {
    Log::Error("Template " + std::string(path) + " not loaded: " + error);
    return nullptr;
  }
  // Runs before Load has put this template in the cache. A check that loaded referenced templates
  // would start over on one that refers back to this one, hence the loadTemplates switch in
  // TemplateFields.
  detail::CheckTemplate(*loaded);
  return loaded;
}

std::shared_ptr<const Template> Template::Load(std::string_view path) {
  // A null `kept` means the path is not in the cache; a `kept` that points to a null template
  // means an earlier attempt failed, and that null is returned without another try.
  if (const auto* kept = Cache().Find(path)) return *kept;
  // A missing file is not cached, so one added later is still found.
  if (!Exists(path)) return nullptr;
  const auto text = Resources::LoadFile(path, ".json");
  return Cache().Put(path, text ? Parse(*text, path) : nullptr);
}

bool Template::Exists(std::string_view path) { return Resources::Find(path, ".json").has_value(); }

void Template::ClearCache() { Cache().Clear(); }

std::string Template::ToString() const { return name() + " (engine.Template)"; }

}  // namespace engine
