/*
 * Turns stored records into values the scene can use, replacing what is out of range with a usable
 * default instead of failing. The functions keep no state; CopyOutdoorSlotsIndoors alone changes
 * the record it is given.
 */
#include "personal_world/my_world_rules.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace vorn::my_world {

int ThemeCount(MyWorldType type) { return type == MyWorldType::Indoor ? kIndoorThemeCount : kOutdoorThemeCount; }

ThemeChoice ChooseTheme(std::string_view type, int32_t themeIndex) {
  ThemeChoice choice{.type = MyWorldUtility::GetMyWorldType(type)};
  if (themeIndex >= kMyWorldThemeCount - 1) {
    // Every stored index fits in an int, so the difference cannot overflow.
    choice.oldNumbering = true;
    choice.postedIndex = themeIndex - kOutdoorThemeCount;
    choice.type = MyWorldType::Indoor;
    choice.index = choice.postedIndex < ThemeCount(MyWorldType::Indoor) ? choice.postedIndex : 0;
    return choice;
  }
  choice.index = themeIndex >= 0 && themeIndex < ThemeCount(choice.type) ? themeIndex : 0;
  return choice;
}

std::optional<int> TileOfSlot(int32_t positionIndex, int tileCount) {
  // With 10 tiles, slots 0 to 9 give their own number, while -1 and 10 give nothing.
  if (positionIndex < 0 || positionIndex >= tileCount) return std::nullopt;
  return positionIndex;
}

Quat StoredRotation(const std::optional<XYZW>& rotation) {
  if (!rotation) return {};
  // The quaternion's constructor takes w first, unlike the stored order.
  const Quat turn(rotation->w, rotation->x, rotation->y, rotation->z);
  if (!IsFinite(turn)) return {};
  const float length = glm::length(turn);
  // Finite parts can still have a length that overflows: a part of 1e30 squares to infinity in a
  // float, and the result is the identity.
  if (!std::isfinite(length) || length <= 0) return {};
  return turn / length;
}

std::vector<SlotCopy> CopyOutdoorSlotsIndoors(MyWorldData& world) {
  const std::string outdoor = MyWorldUtility::GetMyWorldType(MyWorldType::Outdoor);
  const std::string indoor = MyWorldUtility::GetMyWorldType(MyWorldType::Indoor);
  std::vector<SlotCopy> posts;
  for (const MyWorldVoxel& from : world.myWorldVoxel) {
    if (from.type != outdoor) continue;
    const auto to = std::ranges::find_if(world.myWorldVoxel, [&](const MyWorldVoxel& slot) {
      return slot.type == indoor && slot.positionIndex == from.positionIndex;
    });
    // An outdoor slot with no indoor partner is passed over and gets no post.
    if (to == world.myWorldVoxel.end()) continue;
    to->voxelObjectDatumId = from.voxelObjectDatumId;
    to->position = from.position;
    to->rotation = from.rotation;
    to->scale = from.scale;
    posts.push_back({to->_id, {from.voxelObjectDatumId, from.position, from.rotation, from.scale}});
  }
  return posts;
}

std::string PlainName(std::string name) {
  // The letter is read as unsigned because the bytes of a UTF-8 name above 127 could otherwise be
  // negative, fall below the space and be replaced.
  std::ranges::replace_if(
      name, [](unsigned char letter) { return letter == '/' || letter == '\\' || letter < ' ' || letter == 127; }, '_');
  // The underscores match the length: ".." becomes "__", and an empty name becomes "_".
  if (name.empty() || name == "." || name == "..") return std::string(std::max<size_t>(name.size(), 1), '_');
  return name;
}

std::string PhotoFileName(const std::string& userName, int year, int month, int day, int hour, int minute, int second) {
  return fmt::format("Lumbrovanter_{}{:04}{:02}{:02}_{:02}{:02}{:02}.png", PlainName(userName), year, month, day, hour,
                     minute, second);
}

}  // namespace vorn::my_world
