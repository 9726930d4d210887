#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/records/my_world.h"

/// The personal world's rules that need no scene: which theme a record shows, where a slot's building stands, how a
/// record of the older four-theme numbering becomes an indoor one, and the photo's names. The scene's components and
/// the fuzzer both go through these.
namespace vorn::my_world {

/// The number of themes of a type.
int ThemeCount(MyWorldType type);

/// What the theme controller does with a loaded record.
struct ThemeChoice {
  MyWorldType type = MyWorldType::Outdoor;
  int index = 0;  ///< The theme shown, always below ThemeCount(type).
  /// The record is in the older numbering (index 3 or more). The owner converts it; a visitor only shows it.
  bool oldNumbering = false;
  /// What the owner's conversion posts as the indoor theme index: the stored index less the outdoor count.
  int postedIndex = 0;
};

/// A record's type and index as the theme controller reads them. An index at or beyond the type's count but below 3
/// shows theme 0; so does a negative one. An index of 3 or more is the older numbering and names the indoor theme.
ThemeChoice ChooseTheme(std::string_view type, int32_t themeIndex);

/// The tile a slot's building stands on, or nothing when it is hidden: a slot below 0 or not below the tile count.
std::optional<int> TileOfSlot(int32_t positionIndex, int tileCount);

/// A stored rotation as a turn. A missing one, all zeros or one with a part that is not finite is the identity;
/// any other is brought to unit length.
Quat StoredRotation(const std::optional<XYZW>& rotation);

/// One post of the conversion: the indoor slot and what it now holds.
struct SlotCopy {
  std::string indoorVoxelId;
  MyWorldVoxelObject body;
};

/// Copies each outdoor slot, empty ones too, onto the first indoor slot of the same number, in list order, in memory,
/// and gives the posts that tell the back end. Outdoor slots stay as they are.
std::vector<SlotCopy> CopyOutdoorSlotsIndoors(MyWorldData& world);

/// A user name as one plain file or folder name: slashes, backslashes and control characters become "_", and so do
/// "." and ".." as a whole, and an empty name.
std::string PlainName(std::string name);

/// "Lumbrovanter_{user}{yyyyMMdd_HHmmss}.png", the user name made plain.
std::string PhotoFileName(const std::string& userName, int year, int month, int day, int hour, int minute, int second);

}  // namespace vorn::my_world
