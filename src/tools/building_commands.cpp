/*
 * Raises a generated test building in the zone and lets commands turn, demolish and list
 * buildings. Placing one uploads its mesh first; the building is raised and announced to the other
 * players only when the answer brings an id. The later commands act on the object that `events`
 * holds.
 */
#include "tools/building_commands.h"

#include "backend/server_manager.h"
#include "map/map_utility.h"
#include "multiplayer/standing_buildings.h"
#include "platform/image/image.h"
#include "voxel/palette.h"
#include "voxel/voxel_builder.h"

namespace vorn {
namespace {

/// Striped, with a roof that leans one way, so that a turn shows.
Bytes HutMesh() {
  constexpr Vec3i kSize{60, 60, 40};
  Bytes cells(static_cast<size_t>(kSize.x) * kSize.y * kSize.z);
  for (int y = 0; y < kSize.y; ++y) {
    for (int z = 0; z < kSize.z; ++z) {
      // The row is full up to y = 40, where 3 * 20 = 60, then loses 3 cells a layer: 57 at y = 41
      // and 3 at y = 59. Cells past the width stay 0.
      const int width = std::min(kSize.x, 3 * (kSize.y - y));
      // Integer division makes bands ten layers high: 12 for y 0 to 9, 20 for 10 to 19, up to 52
      // at the top.
      std::fill_n(&cells[DenseIndex({0, y, z}, kSize)], width, 12 + y / 10 * 8);
    }
  }
  VoxelBuilder builder;
  builder.Build(cells, kSize.x, kSize.y, kSize.z);
  return builder.ToData(StandardPalette()).Serialize();
}

}  // namespace

void BuildingCommands::OnCreate() {
  AddCommand("Place", &BuildingCommands::Place);
  AddCommand("Turn", [this](float degrees) {
    events->VoxelObject->object.Rotate(kUp * -degrees);
    events->TurnningVoxel(degrees);
  });
  AddCommand("Demolish", [this] {
    events->DistructVoxel();
    DemolishBuilding(*events->VoxelObject);
  });
  AddCommand("Report", [](const std::string& name) {
    std::string report;
    for (const VornVoxelObject* building : Object::FindAllOfType<VornVoxelObject>()) {
      // Pooled objects are skipped because they are not standing anywhere.
      if (building->IsInPool() || building->voxelObjectData->name != name) continue;
      const Vec3 at = building->object.Position();
      report += fmt::format(" ({}, {}) turned {}", at.x, at.z, building->object.EulerAngles().y);
    }
    fmt::print("{} stands at:{}\n", name, report.empty() ? " none" : report);
    // Stdout may be buffered when it is piped, so the flush lets a waiting script see the line at
    // once.
    std::fflush(stdout);
  });
}

void BuildingCommands::Place(float x, float z) {
  const Vec3 position = MapUtility::GetBlockCenterPosition({x, 0, z});
  // Tests the block's centre, the place where the building will stand, and not the point that was
  // typed.
  if (!IsInZone(position)) throw std::invalid_argument("that is outside the zone");
  const Bytes mesh = HutMesh();
  // Holds copies of the mesh and position, so it does not depend on this call's locals. An empty
  // id raises nothing.
  const auto raise = [=, this](const std::string& id) {
    if (id.empty()) return;
    const auto record = VornVoxelObjectData::Approved(id, ServerManager::Inst()->loginedUserInfo.id, kName);
    events->SetVoxelData(RaiseBuilding(record, mesh, position), position);
    events->BuildVoxeltoOtherPlayer();
  };
  ServerManager::Inst()->UploadVoxelObjectData(kName, mesh, mesh, Image(1, 1).EncodePng(), {*this, raise});
}

}  // namespace vorn
