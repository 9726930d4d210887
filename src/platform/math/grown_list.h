#pragma once

#include <algorithm>
#include <vector>

namespace vorn {

/// Room for `count` entries at the front of a list that only grows, kept from one use to the next: a list emptied and
/// filled again each time would clear every entry that it adds before it is written. The caller keeps its own count of
/// the entries in use.
template <typename T>
T* RoomFor(std::vector<T>& list, size_t count) {
  if (list.size() < count) [[unlikely]]
    list.resize(std::max(count, 2 * list.size()));
  return list.data();
}

}  // namespace vorn
