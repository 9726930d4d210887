#pragma once

#include <algorithm>
#include <vector>

namespace vorn {

/// Sorts by `keyOf(item)`, asked once for each, and keeps the order of equals. The standard library's stable sort is no
/// option: in this version it trips over a deprecation warning of its own.
template <class T>
void StableSortBy(std::vector<T>& items, auto keyOf) {
  std::vector<std::pair<decltype(keyOf(items.front())), size_t>> order;
  order.reserve(items.size());
  for (size_t i = 0; i < items.size(); ++i) order.emplace_back(keyOf(items[i]), i);
  std::ranges::sort(order);
  std::vector<T> sorted;
  sorted.reserve(items.size());
  for (const auto& [key, index] : order) sorted.push_back(std::move(items[index]));
  items = std::move(sorted);
}

}  // namespace vorn
