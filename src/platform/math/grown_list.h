#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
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

/// A list that only grows, kept from one use to the next, whose entries the caller writes once where they will stay:
/// room is made without clearing it and without a check for room on every entry, and emptying it keeps the memory.
template <typename T>
class GrownList {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  const T* begin() const { return items.get(); }
  const T* end() const { return items.get() + count; }
  const T* data() const { return items.get(); }
  size_t size() const { return count; }
  bool empty() const { return count == 0; }
  void Clear() { count = 0; }

  /// Room for `more` entries after the last, which the caller writes.
  [[gnu::always_inline]] T* Extend(size_t more) {
    if (count + more > capacity) [[unlikely]]
      Grow(count + more);
    T* const at = items.get() + count;
    count += more;
    return at;
  }

 private:
  [[gnu::noinline]] void Grow(size_t needed) {
    capacity = std::max({needed, 2 * capacity, size_t{256}});
    auto grown = std::make_unique_for_overwrite<T[]>(capacity);
    std::copy_n(items.get(), count, grown.get());
    items = std::move(grown);
  }

  std::unique_ptr<T[]> items;
  size_t count = 0, capacity = 0;
};

}  // namespace vorn
