/*
 * Casts a pointer's ray at the voxel layer and keeps one pooled, clickable marker for the building
 * it last found.
 */
#include "player/cameras/building_pointer.h"

#include "core/extensions.h"
#include "core/object_pooling_manager.h"
#include "core/sound_manager.h"
#include "platform/physics/physics.h"
#include "platform/scene/templates.h"
#include "voxel/voxel_object.h"

namespace vorn {

bool BuildingPointer::Point(const Ray& ray) {
  constexpr float kReach = 10;
  const auto hit = Physics::Raycast(ray, kReach, VornLayerMask::voxelLayerMask);
  const Ref<VornVoxelObject> building = hit ? hit->collider->object.Get<VornVoxelObject>() : nullptr;
  // A miss changes nothing: the old marker stays, and pointing at the same building again makes no
  // second one.
  if (!building || building == targetVoxel) return false;
  targetVoxel = building;
  if (!Templates::Find(BuildingMarker::kTemplate)) return false;

  const Ref pools = ObjectPoolingManager::Inst();
  // Must come before the load, which overwrites the reference held here to the old marker.
  if (mailBox) pools->ReturnObjectByString(BuildingMarker::kPoolKey, *mailBox);
  mailBox = pools->LoadObjectByString<BuildingMarker>(BuildingMarker::kPoolKey, BuildingMarker::kTemplate);
  mailBox->clickEvent = {*building, [building] {
                           BuildingMarker::onOpen(*building);
                           if (const Ref sound = SoundManager::InstIfAny()) sound->OpenMailBox();
                         }};
  mailBox->object.SetActive(true);
  return true;
}

}  // namespace vorn
