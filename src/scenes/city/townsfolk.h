#pragma once

#include <string_view>

#include "platform/scene/object.h"

namespace vorn {

struct CityHud;
struct VornZoneData;

/// The bodies, spawners and motions of the city's people, and the animals' templates.
void RegisterTownsfolkTemplates();
/// The NPCManager, which loads the zone's people on the first join, merges their meshes when the HUD shows and puts
/// them on the minimap; and, per zone, its vendors, its dancer and its animals with their walkable areas.
void BuildTownsfolk(CityHud& hud);
/// The zone's vendors, dancer and animal areas, under `parent`; nothing for a zone without them.
void BuildZoneTownsfolk(std::string_view zoneName, Object* parent = nullptr);

}  // namespace vorn
