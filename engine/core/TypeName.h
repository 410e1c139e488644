#pragma once
// Type names as the game prints them: namespaces joined with "." (e.g. "Tidewell.FactoryDataMgr").

#include <string>
#include <typeinfo>

namespace engine {

std::string PrintableTypeName(const std::type_info& type);

template <typename T>
const std::string& TypeName() {
  static const std::string name = PrintableTypeName(typeid(T));
  return name;
}

}  // namespace engine
