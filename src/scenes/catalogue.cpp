/*
 * Calls the registration functions of the game's scenes, templates and pictures in one fixed
 * order, and prepares the media files that are slow to make.
 */
#include "scenes/catalogue.h"

#include "platform/scene/scenes.h"
#include "scenes/avatar/avatar_look.h"
#include "scenes/city/attractions.h"
#include "scenes/city/city_scene.h"
#include "scenes/city/map_templates.h"
#include "scenes/city/postcards.h"
#include "scenes/city/townsfolk.h"
#include "scenes/city/traffic.h"
#include "scenes/editor/editor_parts.h"
#include "scenes/my_world/my_world_scene.h"
#include "scenes/pets/pet_scenes.h"
#include "scenes/player/player_parts.h"
#include "scenes/quests/quest_parts.h"
#include "scenes/sandbox/sandbox.h"
#include "scenes/shop/shop_parts.h"
#include "scenes/title/title_scene.h"
#include "scenes/tools/tool_scenes.h"
#include "scenes/voxel/voxel_catalogue.h"

namespace vorn {

void RegisterCatalogue() {
  // Scenes are numbered in this order, and the game counts on the title being 0 and the city 1.
  RegisterTitle();
  // Nothing that registers a scene may be put between the title and the city, or the city would
  // lose number 1.
  RegisterCity();
  RegisterAvatarTemplates();
  RegisterPotionIcons();
  RegisterSandbox();
  RegisterMapTemplates();
  RegisterAvatarLooks();
  RegisterShopTemplates();
  RegisterShopPictures();
  RegisterQuestPictures();
  RegisterQuestTemplates();
  RegisterTrafficTemplates();
  RegisterPetTemplates();
  RegisterTownsfolkTemplates();
  RegisterVoxelTemplates();
  RegisterVoxelViewer();
  RegisterVoxelEditor();
  RegisterMyWorld();
  // Numbers given after the others disturb none of them, so a tool scene can be added here freely.
  RegisterToolScenes();  // Last: opened by name only.
}

// The path is dropped; the call is made for its side effect of writing the clip.
void FillMediaCache() { CityClipFile(); }

}  // namespace vorn
