#pragma once

#include <string>
#include <typeinfo>

namespace vorn {

/// A type's name as the source spells it, without the leading "vorn::".
std::string TypeName(const std::type_info& type);

}  // namespace vorn
