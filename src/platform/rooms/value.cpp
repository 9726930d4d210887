/*
 * Checks room values before use, and searches and merges property lists by key, one entry after
 * another.
 */
#include "platform/rooms/value.h"

#include "platform/storage/utf8.h"

namespace vorn {

bool IsSound(const RoomValue& value) {
  if (const auto* number = std::get_if<float>(&value)) return std::isfinite(*number);
  if (const auto* vector = std::get_if<Vec3>(&value)) return IsFinite(*vector);
  if (const auto* text = std::get_if<std::string>(&value)) return Utf8::IsValid(*text);
  return true;
}

// The pointer leads into the list itself, so a merge that adds a key can leave it dangling.
const RoomValue* FindProperty(const RoomProperties& properties, std::string_view key) {
  const auto found = std::ranges::find(properties, key, &RoomProperties::value_type::first);
  return found == properties.end() ? nullptr : &found->second;
}

// A known key keeps its place and a new one goes last: b=2, c=3 merged into a=1, b=1 gives a=1,
// b=2, c=3.
void MergeProperties(RoomProperties& into, const RoomProperties& changes) {
  for (const auto& [key, value] : changes) {
    const auto found = std::ranges::find(into, key, &RoomProperties::value_type::first);
    (found == into.end() ? into.emplace_back(key, RoomValue()) : *found).second = value;
  }
}

}  // namespace vorn
