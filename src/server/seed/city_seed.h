#pragma once

#include "content/buildings/building_designs.h"
#include "content/zones/zone_layout.h"
#include "server/seed/zone_seed.h"

namespace vorn {

/// The seeded users who build and own the cities' buildings.
std::span<const char* const> CityResidents();

/// A design's files, made once however many cities and worlds have it. Its owners and place are left empty.
BuildingSeed FilesOf(const BuildingDesign& design);

/// A layout as the server stores it: its sections' files, and its buildings with their owners. Only a zone with a
/// spawn gets a pool cache, so that the others show how the game does without.
ZoneSeed CitySeed(const ZoneLayout& layout);

}  // namespace vorn
