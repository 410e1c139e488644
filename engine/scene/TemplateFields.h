#pragma once
// Reads the fields of one component of a template (or of a data asset) from its JSON object. A type's
// BindFields names each field once:
//   void WindowInfo::BindFields(engine::TemplateFields& fields) {
//     fields("mBlockCtrl", mBlockCtrl);
//     fields("windowType", windowType);
//   }
// Field kinds and their JSON form:
//   bool: true/false; integers: whole numbers in range; float, double: numbers; std::string: text;
//   enumerations: a member name (enums with a name table, case ignored) or a whole number;
//   Vec2: [x, y]; Vec3: [x, y, z]; Color: "#RRGGBB", "#RRGGBBAA" or [r, g, b, a];
//   Ref<SceneObject>, Ref<SomeComponent>: {"ref": "Panel/Button"}, a path of child names below the
//     template's root ("" or "." is the root itself), or null; a component reference takes the first
//     component of its class on that object;
//   std::shared_ptr<const Template>: the resource path of another template, or null;
//   const Sprite*: the resource path of a sprite, or null;
//   std::vector of any of these: a JSON array; elements that do not fit (or name no template) are left out;
//   OrderedMap from text or an enumeration to any of these: a JSON object whose member names are the keys
//     (enumeration members by name), in name order; entries that do not fit are left out;
//   a plain value type with its own BindFields(TemplateFields&): a JSON object read by it, with the same
//     rules (its unknown fields are reported too).
// A field missing from the JSON keeps its value; one that does not fit keeps it too and is reported
// when the reader reports (templates when they load, data assets); the copies that Instantiate makes
// read quietly.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EnumTable.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/TypeName.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Template;

class TemplateFields {
 public:
  struct Context {
    // References resolve below this object (the copy's root); none leaves them empty.
    SceneObject* scope = nullptr;
    // Names the fields in reports ("UI/Win_Main: Panel/Close (Button)").
    std::string_view where;
    bool report = false;
    // Off while a template is checked: a referenced template must exist but is not loaded yet, so that
    // templates may refer to each other.
    bool loadTemplates = true;
  };

  TemplateFields(const nlohmann::json& fields, const Context& context);

  template <typename T>
  void operator()(std::string_view name, T& value) {
    if (context_.report) read_.push_back(name);
    const nlohmann::json* found = Member(name);
    if (!found) return;
    field_ = name;
    T parsed = value;
    if (Read(*found, parsed)) value = std::move(parsed);
  }

  // Reports the fields that no binder read (when reporting).
  void ReportUnread() const;

 private:
  using Json = nlohmann::json;

  template <typename>
  struct IsVector : std::false_type {};
  template <typename U>
  struct IsVector<std::vector<U>> : std::true_type {
    using Element = U;
  };
  template <typename>
  struct IsOrderedMap : std::false_type {};
  template <typename K, typename V, typename H>
  struct IsOrderedMap<OrderedMap<K, V, H>> : std::true_type {
    using Key = K;
    using Value = V;
  };
  template <typename>
  struct IsRef : std::false_type {};
  template <typename U>
  struct IsRef<Ref<U>> : std::true_type {
    using Target = U;
  };

  template <typename T>
  bool Read(const Json& json, T& value);
  template <typename T>
  bool ReadInteger(const Json& json, T& value);
  template <typename T>
  bool ReadEnum(const Json& json, T& value);
  template <typename T>
  bool ReadVector(const Json& json, T& value);
  template <typename T>
  bool ReadMap(const Json& json, T& value);
  template <typename U>
  bool ReadRef(const Json& json, Ref<U>& value);
  template <typename T>
  bool ReadFields(const Json& json, T& value);

  // The JSON is only read in the source file: this header, which every component binder includes,
  // needs only the forward declarations.
  const Json* Member(std::string_view name) const;
  bool ReadBool(const Json& json, bool& value);
  bool ReadSigned(const Json& json, std::int64_t min, std::int64_t max, std::int64_t& value);
  bool ReadUnsigned(const Json& json, std::uint64_t max, std::uint64_t& value);
  bool ReadNumber(const Json& json, float& value);
  bool ReadNumber(const Json& json, double& value);
  bool ReadText(const Json& json, std::string& value);
  // The text of a JSON string, or null.
  static const std::string* Text(const Json& json);
  static bool IsNull(const Json& json);
  static bool IsArray(const Json& json);
  static bool IsObject(const Json& json);
  static std::size_t Size(const Json& json);
  static void EachElement(const Json& json, const std::function<void(const Json& element)>& read);
  // Each member of an object, its name as a JSON string.
  static void EachMember(const Json& json, const std::function<void(const Json& name, const Json& element)>& read);
  static std::string Dump(const Json& json);

  bool ReadVec2(const Json& json, Vec2& value);
  bool ReadVec3(const Json& json, Vec3& value);
  bool ReadColor(const Json& json, Color& value);
  bool ReadTemplate(const Json& json, std::shared_ptr<const Template>& value);
  bool ReadSprite(const Json& json, const Sprite*& value);
  // The object a {"ref": path} names; false (reported) when the JSON or the path does not fit.
  bool ResolveObject(const Json& json, SceneObject*& object);
  // Reports a value that does not fit and returns false.
  bool Mismatch(std::string_view expected, const Json& json);
  void Report(std::string_view message) const;

  const Json& fields_;
  Context context_;
  std::string_view field_;
  std::vector<std::string_view> read_;
};

template <typename T>
bool TemplateFields::Read(const Json& json, T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return ReadBool(json, value);
  } else if constexpr (std::is_integral_v<T>) {
    return ReadInteger(json, value);
  } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
    return ReadNumber(json, value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return ReadText(json, value);
  } else if constexpr (std::is_enum_v<T>) {
    return ReadEnum(json, value);
  } else if constexpr (std::is_same_v<T, Vec2>) {
    return ReadVec2(json, value);
  } else if constexpr (std::is_same_v<T, Vec3>) {
    return ReadVec3(json, value);
  } else if constexpr (std::is_same_v<T, Color>) {
    return ReadColor(json, value);
  } else if constexpr (std::is_same_v<T, std::shared_ptr<const Template>>) {
    return ReadTemplate(json, value);
  } else if constexpr (std::is_same_v<T, const Sprite*>) {
    return ReadSprite(json, value);
  } else if constexpr (IsRef<T>::value) {
    return ReadRef(json, value);
  } else if constexpr (IsVector<T>::value) {
    return ReadVector(json, value);
  } else if constexpr (IsOrderedMap<T>::value) {
    return ReadMap(json, value);
  } else if constexpr (requires(T& t, TemplateFields& f) { t.BindFields(f); }) {
    return ReadFields(json, value);
  } else {
    static_assert(!sizeof(T), "this field type cannot be read from a template");
  }
}

template <typename T>
bool TemplateFields::ReadInteger(const Json& json, T& value) {
  if constexpr (std::is_signed_v<T>) {
    std::int64_t number = 0;
    if (!ReadSigned(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), number)) return false;
    value = static_cast<T>(number);
  } else {
    std::uint64_t number = 0;
    if (!ReadUnsigned(json, std::numeric_limits<T>::max(), number)) return false;
    value = static_cast<T>(number);
  }
  return true;
}

template <typename T>
bool TemplateFields::ReadEnum(const Json& json, T& value) {
  using Underlying = std::underlying_type_t<T>;
  if (const std::string* name = Text(json)) {
    if constexpr (requires { EnumTableOf(T{}); }) {
      if (const auto parsed = ParseEnum<T>(*name)) {
        value = *parsed;
        return true;
      }
      return Mismatch(std::string("a member of ") + std::string(EnumTableFor<T>().TypeName()), json);
    } else {
      return Mismatch("a whole number", json);
    }
  }
  Underlying number{};
  if (!ReadInteger(json, number)) return false;
  value = static_cast<T>(number);
  return true;
}

template <typename T>
bool TemplateFields::ReadVector(const Json& json, T& value) {
  if (!IsArray(json)) return Mismatch("an array", json);
  // Elements that do not fit are left out (and reported); the others keep their order.
  T items;
  items.reserve(Size(json));
  EachElement(json, [&](const Json& element) {
    typename IsVector<T>::Element item{};
    if (Read(element, item)) items.push_back(std::move(item));
  });
  value = std::move(items);
  return true;
}

template <typename T>
bool TemplateFields::ReadMap(const Json& json, T& value) {
  using Key = typename IsOrderedMap<T>::Key;
  static_assert(std::is_same_v<Key, std::string> || std::is_enum_v<Key>, "map keys are texts or enumerations");
  if (!IsObject(json)) return Mismatch("an object", json);
  T items;
  EachMember(json, [&](const Json& name, const Json& element) {
    Key key{};
    if (!Read(name, key)) return;
    typename IsOrderedMap<T>::Value item{};
    if (Read(element, item)) items.Set(key, std::move(item));
  });
  value = std::move(items);
  return true;
}

template <typename U>
bool TemplateFields::ReadRef(const Json& json, Ref<U>& value) {
  if (IsNull(json)) {
    value.Reset();
    return true;
  }
  SceneObject* object = nullptr;
  if (!ResolveObject(json, object)) return false;
  if (!object) {
    value.Reset();
    return true;
  }
  if constexpr (std::is_same_v<U, SceneObject>) {
    value = Ref<SceneObject>(object);
  } else {
    U* component = object->GetComponent<U>();
    if (!component) {
      Report("no " + TypeName<U>() + " on " + Dump(json));
      return false;
    }
    value = Ref<U>(component);
  }
  return true;
}

template <typename T>
bool TemplateFields::ReadFields(const Json& json, T& value) {
  if (!IsObject(json)) return Mismatch("an object", json);
  const std::string where = std::string(context_.where) + ": " + std::string(field_);
  Context nested = context_;
  nested.where = where;
  TemplateFields fields(json, nested);
  value.BindFields(fields);
  fields.ReportUnread();
  return true;
}

}  // namespace engine
