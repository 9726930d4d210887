#pragma once

#include <fmt/format.h>

#include <string>

namespace vorn {

/// "1,234,567", as every balance and price is shown.
inline std::string GroupedNumber(int64_t number) {
  std::string text = fmt::to_string(number);
  for (auto at = std::ssize(text) - 3; at > (number < 0 ? 1 : 0); at -= 3) text.insert(at, 1, ',');
  return text;
}

}  // namespace vorn
