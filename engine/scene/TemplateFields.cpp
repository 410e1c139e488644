/*
 * Converts single JSON values into field values, as the source-file half of the templates in the
 * header. The call operator looks a field up with Member, copies its present value and lets Read
 * pick a reader by type; the copy is written back only when that reader returns true. Readers that
 * refuse a value go through Mismatch or Report, which stay silent unless the context asks for
 * reports. ReportUnread belongs after the binder has run, because it compares the JSON with the
 * names gathered until then.
 */
#include "engine/scene/TemplateFields.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Sprites.h"
#include "engine/scene/Template.h"

namespace engine {

// The JSON is held by reference and `where` is a view into the caller's text, so both must outlive
// the reader. The context itself is copied.
TemplateFields::TemplateFields(const nlohmann::json& fields, const Context& context)
    : fields_(fields), context_(context) {}

void TemplateFields::ReportUnread() const {
  // Names are gathered only while reporting; without this test a quiet reader would take every
  // field for unknown. The object test matters too, as items() on an array would yield its indexes
  // as keys.
  if (!context_.report || !fields_.is_object()) return;
  for (const auto& [key, value] : fields_.items()) {
    if (std::find(read_.begin(), read_.end(), key) == read_.end()) {
      Log::Warning(std::string(context_.where) + ": unknown field " + key + " is ignored");
    }
  }
}

// Null means the field is absent and keeps its value. A field written as JSON null is found, and
// its reader decides: a template pointer is cleared, a bool is a mismatch.
const nlohmann::json* TemplateFields::Member(std::string_view name) const {
  if (!fields_.is_object()) return nullptr;
  const auto found = fields_.find(name);
  return found == fields_.end() ? nullptr : &*found;
}

bool TemplateFields::ReadBool(const nlohmann::json& json, bool& value) {
  if (!json.is_boolean()) return Mismatch("true or false", json);
  value = json.get<bool>();
  return true;
}

bool TemplateFields::ReadSigned(const nlohmann::json& json, std::int64_t min, std::int64_t max, std::int64_t& value) {
  if (!json.is_number_integer()) return Mismatch("a whole number", json);
  // The JSON parser stores whole numbers of zero or more as unsigned and negative ones as signed.
  // An unsigned number cannot lie below `min`, so only `max` is compared, in unsigned form so that
  // huge values do not wrap. For an 8-bit field 200 fails here against 127, and -129 fails below
  // against -128.
  if (json.is_number_unsigned()) {
    const auto number = json.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(max)) return Mismatch("a smaller number", json);
    value = static_cast<std::int64_t>(number);
    return true;
  }
  const auto number = json.get<std::int64_t>();
  if (number < min || number > max) return Mismatch("a number in range", json);
  value = number;
  return true;
}

bool TemplateFields::ReadUnsigned(const nlohmann::json& json, std::uint64_t max, std::uint64_t& value) {
  if (!json.is_number_integer()) return Mismatch("a whole number", json);
  // Parsed text gets here only with negative numbers, but JSON built in code from a signed int may
  // hold a positive one. The sign is tested first, since -1 cast to unsigned would become the
  // largest value.
  if (!json.is_number_unsigned()) {
    const auto number = json.get<std::int64_t>();
    if (number < 0) return Mismatch("a number of zero or more", json);
    if (static_cast<std::uint64_t>(number) > max) return Mismatch("a smaller number", json);
    value = static_cast<std::uint64_t>(number);
    return true;
  }
  const auto number = json.get<std::uint64_t>();
  if (number > max) return Mismatch("a smaller number", json);
  value = number;
  return true;
}

bool TemplateFields::ReadNumber(const nlohmann::json& json, float& value) {
  // Whole numbers count as numbers too: 3 is read as 3.0.
  if (!json.is_number()) return Mismatch("a number", json);
  value = json.get<float>();
  return true;
}

bool TemplateFields::ReadNumber(const nlohmann::json& json, double& value) {
  if (!json.is_number()) return Mismatch("a number", json);
  value = json.get<double>();
  return true;
}

bool TemplateFields::ReadText(const nlohmann::json& json, std::string& value) {
  if (!json.is_string()) return Mismatch("a text", json);
  value = json.get<std::string>();
  return true;
}

// Unlike ReadText this reports nothing, because ReadEnum uses it to tell a member name from a
// number. The pointer leads into the JSON value and lasts only as long as that value is unchanged.
const std::string* TemplateFields::Text(const nlohmann::json& json) {
  return json.is_string() ? &json.get_ref<const std::string&>() : nullptr;
}

bool TemplateFields::IsNull(const nlohmann::json& json) { return json.is_null(); }
bool TemplateFields::IsArray(const nlohmann::json& json) { return json.is_array(); }
bool TemplateFields::IsObject(const nlohmann::json& json) { return json.is_object(); }
std::size_t TemplateFields::Size(const nlohmann::json& json) { return json.size(); }

void TemplateFields::EachElement(const nlohmann::json& json,
                                 const std::function<void(const nlohmann::json& element)>& read) {
  for (const auto& element : json) read(element);
}

void TemplateFields::EachMember(const nlohmann::json& json,
                                const std::function<void(const nlohmann::json& name, const nlohmann::json& element)>& read) {
  // The name is wrapped as a JSON string so that ReadMap can read keys with the same Read as
  // values. The wrapper is a temporary, gone once the callback returns.
  for (const auto& [name, element] : json.items()) read(nlohmann::json(name), element);
}

std::string TemplateFields::Dump(const nlohmann::json& json) { return json.dump(); }

bool TemplateFields::ReadVec2(const nlohmann::json& json, Vec2& value) {
  // The size test comes first because indexing a constant array past its end is undefined.
  if (!json.is_array() || json.size() != 2 || !json[0].is_number() || !json[1].is_number()) {
    return Mismatch("[x, y]", json);
  }
  value = {json[0].get<float>(), json[1].get<float>()};
  return true;
}

bool TemplateFields::ReadVec3(const nlohmann::json& json, Vec3& value) {
  if (!json.is_array() || json.size() != 3 || !json[0].is_number() || !json[1].is_number() || !json[2].is_number()) {
    return Mismatch("[x, y, z]", json);
  }
  value = {json[0].get<float>(), json[1].get<float>(), json[2].get<float>()};
  return true;
}

bool TemplateFields::ReadColor(const nlohmann::json& json, Color& value) {
  if (json.is_string()) {
    const auto parsed = Color::FromHex(json.get<std::string>());
    if (!parsed) return Mismatch("\"#RRGGBB\" or \"#RRGGBBAA\"", json);
    value = *parsed;
    return true;
  }
  // The four numbers are taken as written, without scaling or clamping.
  if (!json.is_array() || json.size() != 4 ||
      !std::all_of(json.begin(), json.end(), [](const nlohmann::json& c) { return c.is_number(); })) {
    return Mismatch("\"#RRGGBBAA\" or [r, g, b, a]", json);
  }
  value = {json[0].get<float>(), json[1].get<float>(), json[2].get<float>(), json[3].get<float>()};
  return true;
}

bool TemplateFields::ReadTemplate(const nlohmann::json& json, std::shared_ptr<const Template>& value) {
  if (json.is_null()) {
    value.reset();
    return true;
  }
  if (!json.is_string()) return Mismatch("the path of a template", json);
  const std::string path = json.get<std::string>();
  // False here means only that no value was read: the field keeps what it had, and a list being
  // checked leaves the element out. A path that exists passes without a message.
  if (!context_.loadTemplates) {
    if (!Template::Exists(path)) Report("no template at " + path);
    return false;
  }
  auto loaded = Template::Load(path);
  if (!loaded) {
    Report("no template at " + path);
    return false;
  }
  value = std::move(loaded);
  return true;
}

bool TemplateFields::ReadSprite(const nlohmann::json& json, const Sprite*& value) {
  if (json.is_null()) {
    value = nullptr;
    return true;
  }
  if (!json.is_string()) return Mismatch("the path of a sprite", json);
  value = Sprites::Find(json.get<std::string>());
  if (!value) Report("no sprite at " + json.get<std::string>());
  return true;
}

bool TemplateFields::ResolveObject(const nlohmann::json& json, SceneObject*& object) {
  // The object must hold "ref" and nothing else, so {"ref": "Panel", "x": 1} is a mismatch.
  // ReadRef has already dealt with null before calling this.
  const auto path = json.is_object() && json.size() == 1 ? json.find("ref") : json.end();
  if (path == json.end() || !path->is_string()) return Mismatch("{\"ref\": \"child/path\"} or null", json);
  if (!context_.scope) {
    Report("a reference needs a template to point into");
    return false;
  }
  const std::string& text = path->get_ref<const std::string&>();
  // Find walks children that already exist, so the objects a reference names must have been built
  // below the scope before the fields are read.
  object = text.empty() || text == "." ? context_.scope : context_.scope->Find(text);
  if (!object) {
    Report("no object at " + text);
    return false;
  }
  return true;
}

bool TemplateFields::Mismatch(std::string_view expected, const nlohmann::json& json) {
  // Tested here as well as in Report, so that quiet reads do not spend time turning the value into
  // text.
  if (context_.report) Report("expected " + std::string(expected) + ", found " + json.dump());
  return false;
}

void TemplateFields::Report(std::string_view message) const {
  if (!context_.report) return;
  // `field_` is the name last looked up by this reader, so a bad list element is reported under
  // its list's name. A nested value type has its own reader, whose `where` already ends in the
  // outer field: "UI/Win_Main: items: field count: ...".
  Log::Error(std::string(context_.where) + ": field " + std::string(field_) + ": " + std::string(message));
}

}  // namespace engine
