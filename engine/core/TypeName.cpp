/*
 * Demangles a type's name and turns each "::" into a dot, using the raw name when demangling
 * fails.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string PrintableTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, so it must be released with free, not delete.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  const std::string raw = status == 0 && demangled ? demangled.get() : type.name();
  std::string name;
  name.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == ':' && i + 1 < raw.size() && raw[i + 1] == ':') {
      name.push_back('.');
      ++i;
    } else {
      name.push_back(raw[i]);
    }
  }
  return name;
}

}  // namespace engine
