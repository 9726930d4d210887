#pragma once

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace vorn {

/// For an enumeration that counts from 0 and has, beside it, `EnumNames(T)` giving its members' names in order.
struct EnumUtil {
  /// An exact name, or any number. Throws std::invalid_argument for other text.
  template <class T>
  static T Parse(std::string_view text) {
    int number = 0;
    for (const std::string_view name : EnumNames(T())) {
      if (name == text) return static_cast<T>(number);
      ++number;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size()) return static_cast<T>(number);
    throw std::invalid_argument(fmt::format("Requested value '{}' was not found.", text));
  }
};

}  // namespace vorn
