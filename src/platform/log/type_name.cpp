/*
 * Turns the compiler's mangled type name into a readable one, or keeps it as it is when demangling
 * fails.
 */
#include "platform/log/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace vorn {

std::string TypeName(const std::type_info& type) {
  constexpr std::string_view kOwnNamespace = "vorn::";
  // __cxa_demangle allocates with malloc, hence free.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  std::string_view name = readable ? readable.get() : type.name();
  if (name.starts_with(kOwnNamespace)) name.remove_prefix(kOwnNamespace.size());
  return std::string(name);
}

}  // namespace vorn
