#pragma once

#include "voxel/voxel_object.h"

// Keeps the map loader's lists true while buildings come and go in the middle of a visit.
namespace vorn {

/// False before the zone has loaded, and for a place outside it.
bool IsInZone(Vec3 position);
/// The buildings with this record id that stand anywhere in the zone.
std::vector<Ref<VornVoxelObject>> StandingBuildings(std::string_view id);
/// Takes a building from its pool, loads it and lists it in the section of `position`, which lies in the zone.
/// Gives nothing, and changes nothing, for a bad mesh.
Ref<VornVoxelObject> RaiseBuilding(const VornVoxelObjectData& record, ByteSpan mesh, Vec3 position);
/// Takes it out of its section's list and out of the zone's index.
void UnlistBuilding(const VornVoxelObject& building);
/// Unlists it and puts it back into its pool.
void DemolishBuilding(VornVoxelObject& building);

}  // namespace vorn
