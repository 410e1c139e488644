#pragma once
// Component types by name, so that templates can name the components they carry.
//
// A component type registers itself once, with a registrar object next to its class:
//   inline const engine::ComponentRegistrar<WindowInfo> registerWindowInfo;
// The registrar names the type by its printable name ("TQArt.WindowInfo") unless given another name,
// builds it with its parameterless constructor and reads its template fields with its member
//   void BindFields(engine::TemplateFields& fields);
// when it has one (a base class's BindFields serves a derived class that declares none). Constructors of
// registered components do no work beyond setting defaults: templates are checked by building them once.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"

namespace engine {

class TemplateFields;

struct ComponentType {
  using Create = std::unique_ptr<Component> (*)();
  using Bind = void (*)(Component&, TemplateFields&);

  std::string name;
  Create create = nullptr;
  Bind bind = nullptr;
  // Registered by a registrar, so it outlives Reset.
  bool permanent = false;
};

class ComponentRegistry {
 public:
  // Registers a type under a name. A second registration of the name with the same factory does
  // nothing; one with another factory is refused with an error. Returns the registered type.
  static const ComponentType& Register(std::string name, ComponentType::Create create, ComponentType::Bind bind);
  static const ComponentType* Find(std::string_view name);
  // Forgets the types registered through Register; the registrars' types stay. For tests.
  static void Reset();

 private:
  template <typename T>
  friend class ComponentRegistrar;
  static const ComponentType& RegisterPermanent(std::string name, ComponentType::Create create,
                                                ComponentType::Bind bind);
};

template <typename T>
class ComponentRegistrar {
 public:
  ComponentRegistrar() : ComponentRegistrar(TypeName<T>()) {}
  explicit ComponentRegistrar(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "registered types derive from engine::Component");
    ComponentRegistry::RegisterPermanent(std::move(name), &Create, &Bind);
  }

  static std::unique_ptr<Component> Create() { return MakeComponent<T>(); }
  static void Bind(Component& component, TemplateFields& fields) {
    if constexpr (requires(T& t) { t.BindFields(fields); }) static_cast<T&>(component).BindFields(fields);
  }
};

}  // namespace engine
