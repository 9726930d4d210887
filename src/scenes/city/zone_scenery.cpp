/*
 * Turns a zone's layout into plain objects under a parent, and aims a camera at a named view of
 * that layout. The two entry points fit together: the rectangle that TakeView returns can be
 * passed to BuildZoneScenery as its area, so that just the surroundings of the picture are built.
 * Both read the layout and change only the objects passed in.
 */
#include "scenes/city/zone_scenery.h"

#include "content/buildings/building_designs.h"
#include "content/city/props.h"
#include "content/city/tiles.h"
#include "content/zones/zone_plan.h"
#include "map/map_utility.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "scenes/city/map_templates.h"
#include "voxel/palette_material.h"
#include "voxel/voxel_object.h"

namespace vorn {
namespace {

/// In vertex colours, so that it is drawn along with everything else.
MeshPtr BuildingMesh(std::string_view design) {
  const OptimizedVoxelData data = BuildingDesign::Named(design).Build();
  MeshData mesh = ToBuildingMesh(data, VornVoxelObject::kVoxelSize);
  mesh.uvs.clear();
  mesh.colors.clear();
  // Colours pair with mesh vertices by index, so ToBuildingMesh has to keep the vertices in the
  // order of data.vertices.
  for (const auto& vertex : data.vertices) mesh.colors.push_back(data.palette[vertex.colour]);
  return Mesh::Make(std::move(mesh));
}

Vec3 NamedPosition(const ZoneLayout& layout, std::string_view kind, std::string_view name) {
  for (const Place& place : layout.PlacesOf(kind)) {
    if (place.name == name) return place.position;
  }
  throw std::out_of_range(fmt::format("{} has no {} named {}", layout.zone.name, kind, name));
}

}  // namespace

void BuildZoneScenery(const ZoneLayout& layout, Object& parent, std::optional<Rect> area) {
  // Only an object's origin is tested, so a building that reaches into the area from outside it is
  // left out.
  const auto isWanted = [&](Vec3 position) { return !area || area->Contains({position.x, position.z}); };
  const auto add = [&](const Place& place) -> Object& {
    Object& object = parent.AddChild(place.kind);
    object.SetLocalPose(place.position, place.Rotation(), Vec3(place.scale));
    return object;
  };
  for (int y = 0; y < layout.zone.yZoneLength; ++y) {
    for (int x = 0; x < layout.zone.xZoneLength; ++x) {
      const Vec3 position = MapUtility::GetTilePosition({x, y});
      if (!isWanted(position)) continue;
      const Ground ground = GroundAt(layout, {x, y});
      ShowScenery(add({"tile", position, 90.0f * ground.quarterTurns}), TileModel(ground.kind));
    }
  }
  for (const Place& prop : PropsOf(layout)) {
    if (isWanted(prop.position)) ShowScenery(add(prop), StaticPropModel(prop.kind));
  }
  for (const Place& building : layout.PlacesOf(place_kind::kBuilding)) {
    if (isWanted(building.position)) add(building).Add<MeshRenderer>(BuildingMesh(building.name));
  }
}

Rect TakeView(const ZoneLayout& layout, Object& camera, std::string_view name) {
  constexpr float kReach = 60;
  camera.SetPosition(NamedPosition(layout, place_kind::kView, name));
  camera.LookAt(NamedPosition(layout, place_kind::kViewTarget, name));
  if (const Ref<Camera> lens = camera.Get<Camera>()) lens->detailDistances = {lens->farClip, lens->farClip};
  // The square is 120 wide and centred 45 ahead of the camera. Looking level along +z from the
  // origin, it spans z from -15 to 105, so a strip behind the camera is built too. A tilted camera
  // moves the centre less, since only x and z of the direction count.
  const Vec3 middle = camera.Position() + camera.Forward() * (kReach - 15);
  return Rect::FromCorners(Vec2(middle.x, middle.z) - kReach, Vec2(middle.x, middle.z) + kReach);
}

}  // namespace vorn
