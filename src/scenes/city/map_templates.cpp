/*
 * Registers the templates from which the map's tiles and props are made, one builder for each
 * resource name. Registering only stores the builder; models, colliders and components are added
 * when a template is used. Ground tiles and props go through BuildSolid, which draws with
 * ShowScenery and adds the colliders, while separate minimap tiles get a flat renderer alone.
 */
#include "scenes/city/map_templates.h"

#include "content/city/props.h"
#include "content/city/tiles.h"
#include "map/lighting/street_light.h"
#include "map/rides/chair_object.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/templates.h"

namespace vorn {
namespace {

// The water and light materials are made at the first call and then shared by every object that
// uses them, so a change to one shows everywhere. Being static, they can be returned by reference.
const MaterialPtr& MaterialOf(SceneryModel::Surface surface) {
  static const MaterialPtr water = Material::Make({.name = "Water", .shading = Shading::Water});
  // Its vertices are black, so it adds nothing until their glow comes on at night.
  static const MaterialPtr light =
      Material::Make({.name = "LightPool", .shading = Shading::Unlit, .blend = Blend::Additive});
  return surface == SceneryModel::Surface::Solid   ? Material::Default()
         : surface == SceneryModel::Surface::Water ? water
                                                   : light;
}

// Collision comes from the model's list of obstacles and not from its meshes: a model without
// obstacles is drawn but blocks nothing.
void BuildSolid(Object& object, const SceneryModel& model, std::string_view layer) {
  object.SetLayer(Layers::Number(layer));
  ShowScenery(object, model);
  for (const Bounds& obstacle : model.obstacles) object.Add<BoxCollider>(obstacle.Size(), obstacle.Center());
}

// The light starts disabled. Its trigger reaches 2.6, less than the light's own range of 3.5, and
// as a trigger it stops nobody; the layer keeps it out of the way of raycasts.
void AddStreetLight(Object& lamp, Vec3 head) {
  constexpr float kReach = 2.6f;
  Object& bulb = lamp.AddChild("Light", head);
  bulb.SetLayer(Layers::Number("IgnoreRaycast"));
  auto& light = bulb.Add<Light>();
  light.color = palette::kWindowGlow;
  light.range = 3.5f;
  light.SetEnabled(false);
  bulb.Add<SphereCollider>(kReach).SetTrigger(true);
  bulb.Add<DynamicLighting>();
}

void BuildProp(Object& object, const SceneryModel& model) {
  BuildSolid(object, model, "StaticObject");
  if (model.seat) {
    auto& chair = object.Add<ChairObject>();
    // The seat's x and z change places here: a seat at {1, 0.5, 2} gives {2, 0.5, 1}.
    chair.pos = {model.seat->z, model.seat->y, model.seat->x};
    chair.rot = kUp * 180.0f;
  }
  // A prop gets either LightObject or VornStaticObject, never both.
  if (model.lampHead) {
    AddStreetLight(object, *model.lampHead);
    object.Add<LightObject>();
  } else {
    object.Add<VornStaticObject>();
  }
}

void RegisterTile(TileKind kind) {
  const auto number = static_cast<uint8_t>(kind);
  const std::string& ground = TileResourceUtility::tileKind[number];
  const std::string& minimap = TileResourceUtility::minimapTileKind[number];
  // Some kinds use one resource name for the ground and the minimap. Their single template then
  // carries both components.
  const bool servesAsBoth = ground == minimap;
  // Captures by value, because the builder runs long after this function has returned.
  Templates::Register(ground, [=](Object& object) {
    BuildSolid(object, TileModel(kind), "VornTile");
    object.Add<VornTile>();
    if (servesAsBoth) object.Add<MinimapTile>().resourceKind = number;
  });
  // Going on would register the same name a second time, with a builder that has neither ground
  // nor colliders.
  if (servesAsBoth) return;
  Templates::Register(minimap, [=](Object& object) {
    // The city viewer's camera leaves this layer out of its culling mask.
    object.SetLayer(Layers::Number("Minimap"));
    object.Add<MeshRenderer>(MinimapTileMesh(kind)).SetCastsShadows(false);
    object.Add<MinimapTile>().resourceKind = number;
  });
}

}  // namespace

void ShowScenery(Object& object, const SceneryModel& model) {
  // One object carries several renderers, because each part has its own surface, shadow and detail
  // settings.
  for (const SceneryModel::Part& part : model.parts) {
    auto& renderer = object.Add<MeshRenderer>(part.mesh, MaterialOf(part.surface));
    renderer.SetCastsShadows(part.castsShadows);
    renderer.SetDetail(part.detail);
  }
}

void RegisterMapTemplates() {
  for (int kind = 0; kind < kTileKindCount; ++kind) RegisterTile(static_cast<TileKind>(kind));
  for (const std::string& key : AllPropKeys()) {
    // The prop's builder keeps its own copy of the key, as the loop's reference does not last
    // until the template is used.
    Templates::Register(VornStaticObject::GetResourcePath(key),
                        [=](Object& object) { BuildProp(object, StaticPropModel(key)); });
  }
}

}  // namespace vorn
