/*
 * Ticks objects in the order they registered. Unregister only blanks an entry, so the places of
 * the others hold while OnFrame walks the table.
 */
#include "core/update_manager.h"

#include <algorithm>

namespace vorn {

void UpdateManager::Register(IUpdateable* obj) {
  if (!obj) throw std::invalid_argument("UpdateManager::Register: obj is null");
  if (std::ranges::find(table, obj) == table.end()) table.push_back(obj);
}

void UpdateManager::Unregister(IUpdateable* obj) {
  if (!obj) throw std::invalid_argument("UpdateManager::Unregister: obj is null");
  std::ranges::replace(table, obj, nullptr);
}

void UpdateManager::OnFrame() {
  std::erase(table, nullptr);
  // The count is fixed first: an object registered during a Tick waits for the next frame.
  for (size_t i = 0, count = table.size(); i < count; ++i) {
    if (table[i]) table[i]->Tick();
  }
}

void UpdateManager::OnDisable() { std::ranges::fill(table, nullptr); }

}  // namespace vorn
