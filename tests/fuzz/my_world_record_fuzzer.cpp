/*
 * Parses one world record, then checks the theme choice, each slot's tile and rotation, the indoor
 * copies made under the old numbering and the plain user name. Text that does not parse ends the
 * run quietly.
 */
#include "personal_world/my_world_rules.h"

using namespace vorn;

// A world record as the back end could send it, through the rules that pick its theme and put its slots on tiles.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  MyWorldData world;
  try {
    world = ParseJson<MyWorldData>({reinterpret_cast<const char*>(bytes), size}, JsonKeys::IgnoreCase);
  } catch (const JsonError&) {
    return 0;
  }
  const my_world::ThemeChoice choice = my_world::ChooseTheme(world.type, world.themeIndex);
  if (choice.index < 0 || choice.index >= my_world::ThemeCount(choice.type)) std::abort();
  const size_t slotCount = world.myWorldVoxel.size();
  for (const MyWorldVoxel& slot : world.myWorldVoxel) {
    const std::optional<int> tile = my_world::TileOfSlot(slot.positionIndex, kMyWorldSlotsPerType);
    // A slot may have no tile, but a tile that is given must be a valid index.
    if (tile && (*tile < 0 || *tile >= kMyWorldSlotsPerType)) std::abort();
    const Quat turn = my_world::StoredRotation(slot.rotation);
    if (!IsFinite(turn) || std::abs(glm::length(turn) - 1) > 1e-3f) std::abort();
  }
  if (choice.oldNumbering) {
    const std::vector<my_world::SlotCopy> posts = my_world::CopyOutdoorSlotsIndoors(world);
    // The count was taken before the copy, so this also catches a copy that adds slots to the
    // world itself.
    if (posts.size() > slotCount || world.myWorldVoxel.size() != slotCount) std::abort();
    for (const my_world::SlotCopy& post : posts) (void)DumpJson(post.body);
  }
  if (my_world::PlainName(world.user ? world.user->username : "").find('/') != std::string::npos) std::abort();
  return 0;
}
