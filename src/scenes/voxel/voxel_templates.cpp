/*
 * Assembles the objects that the voxel world is made of and registers each assembly as a template
 * under its name. A builder receives an empty root, sets its layer, adds components and links them
 * to each other, since they hold references to their siblings. Buildings, kerbs and props share
 * one palette material, and their colour comes from where their texture coordinates point. Meshes
 * that are equal for all copies are made on first use and kept in statics. The picture panel with
 * a GLB is the plain panel with a companion added.
 */
#include "content/modelling/model.h"
#include "map/rides/chair_object.h"
#include "personal_world/my_world_sun.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/scene/templates.h"
#include "platform/widgets/canvas.h"
#include "scenes/voxel/voxel_catalogue.h"
#include "scenes/voxel/voxel_models.h"
#include "voxel/palette_material.h"
#include "voxel/prop_object.h"
#include "voxel/voxel_object.h"
#include "voxel/voxel_object_trigger.h"

namespace vorn {
namespace {

/// Keeps a picture clear of the wall that it lies on. In the editor's units.
constexpr Vec3 kOffTheWall{0, 0, -0.02f};

/// A low kerb round the largest building's footprint.
MeshPtr MakeLandBorder() {
  constexpr float kHalfSide = 2, kWidth = 0.08f, kHeight = 0.04f;
  // The bar runs from x -2 to 2.08, past one corner but not the other. Turned four times by 90
  // degrees, the bars thus fill each corner once, without overlapping.
  const Mat4 side =
      Compose({kWidth / 2, kHeight / 2, kHalfSide + kWidth / 2}, {}, {2 * kHalfSide + kWidth, kHeight, kWidth});
  MeshData kerb;
  for (const float yaw : {0, 90, 180, 270}) kerb.Append(MeshData::Cube(), Compose({}, Euler(0, yaw, 0)) * side);
  // Replaces the cube's own coordinates: every vertex points at the same palette colour, so the
  // kerb is plain.
  kerb.uvs.assign(kerb.positions.size(), {PaletteU(VoxelColor(Ramp::Concrete, 1)), kPaletteColourV});
  return Mesh::Make(std::move(kerb));
}

void BuildVoxelObject(Object& root) {
  root.SetLayer(Layers::Number("VoxelObject"));
  auto& building = root.Add<VornVoxelObject>();
  // There is no mesh yet, only the material; the component keeps the renderer so that a mesh can
  // be set later.
  building.meshrenderer = root.Add<MeshRenderer>(nullptr, BuildingMaterial());
  building.meshcollider = root.Add<MeshCollider>();
  // The controller and the building have to refer to the same collider.
  root.Add<VornVoxelObjectColliderController>().m_collider = building.meshcollider;

  building.highlightEffect = root.Add<HighlightEffect>();
  building.highlightEffect->outline = root.Add<Outline>();
  root.Add<VornVoxelObjectTrigger>().highlightEfx = building.highlightEffect;

  // Made for the first building and shared by the later ones.
  static const MeshPtr kerb = MakeLandBorder();
  root.AddChild("LandBorder").Add<MeshRenderer>(kerb, BuildingMaterial()).SetCastsShadows(false);
}

/// Covers the canvas, and `margin` pixels round it.
Picture& CoverCanvas(Object& canvas, std::string name, float margin) {
  auto& picture = canvas.AddChild(std::move(name)).Add<Picture>();
  // Anchored to opposite corners, the picture follows the size of the canvas. The size delta is
  // added to the whole width and height, so a margin of 3 needs 6.
  picture.rect.SetAnchors(Vec2(0), Vec2(1));
  picture.rect.SetSizeDelta(Vec2(2 * margin));
  picture.object.SetLocalScale(Vec3(VornLinkObject::kUnitsPerPixel));
  return picture;
}

void BuildLinkObject(Object& root) {
  constexpr float kBorderPixels = 3;
  root.SetLayer(Layers::Number("LinkObject"));
  auto& panel = root.Add<VornLinkObject>();

  Object& canvas = root.AddChild("Canvas", kOffTheWall);
  panel.canvasRect = canvas.Add<UiRect>();
  // The canvas starts without a size. Whoever sizes it through canvasRect sizes the picture and
  // the border too.
  panel.canvasRect->SetSizeDelta({});
  canvas.Add<Canvas>().space = Canvas::Space::World;
  panel.linkImage = CoverCanvas(canvas, "Image", 0);

  Picture& border = CoverCanvas(canvas, "Border", kBorderPixels);
  border.color = Color::Hex(0xFFB020);
  // The ring is as wide as the margin that CoverCanvas leaves round the picture.
  border.ringWidth = border.cornerRadius = kBorderPixels;
  border.blocksRays = false;
  panel.border = border.rect;

  // The order of the rows is the index in moveDirect: 0 for Width, 1 for Height and 2 for Facing.
  const std::pair<const char*, Vec3> markers[] = {{"Width", {0, 90, 0}}, {"Height", {-90, 0, 0}}, {"Facing", {}}};
  for (size_t i = 0; i < std::size(markers); ++i) {
    panel.moveDirect[i] = root.AddChild(markers[i].first);
    panel.moveDirect[i]->SetLocalEuler(markers[i].second);
  }
}

void BuildGlbLinkObject(Object& root) {
  // Has to come first, because the companion takes its originImage from the panel that this adds.
  BuildLinkObject(root);
  auto& companion = root.Add<VornLinkObjectGLB>();
  companion.originImage = root.Get<VornLinkObject>()->linkImage;
  // Mesh and material are made anew for each object, unlike those of the buildings, so a change to
  // one panel's material leaves the others alone.
  companion.quad =
      root.AddChild("Quad", kOffTheWall)
          .Add<MeshRenderer>(Mesh::Make(MeshData::Quad()),
                             Material::Make({.name = "GlbMaterial", .shading = Shading::Unlit, .blend = Blend::Alpha}));
}

// Expects BuildProp to have set the root's layer before, and replaces it. The size is scaled as
// the prop's mesh is, so that the collider fits the bench.
void AddBenchSeat(Object& bench) {
  const Vec3 size = kBenchSeatSize * VornVoxelObject::kVoxelSize / VornLinkObject::kWorldScale;
  // A ray that looks for buildings must not stop at it.
  bench.SetLayer(Layers::Number("StaticObject"));
  // Raised by half its height, so the box stands on the ground and ends at the sitting surface.
  bench.Add<BoxCollider>(size, kUp * size.y / 2.0f);
  auto& chair = bench.Add<ChairObjectProp>();
  chair.pos = kUp * size.y * chair.clampSize.x;
  chair.maxPos = kUp * size.y * chair.clampSize.y;
  // Half a turn, because the bench faces -z.
  chair.rot = kUp * 180.0f;
}

/// The lantern's glass as a part of its own, with the material that the personal world's nights replace, and the
/// light inside it, which only the personal world switches on.
void AddLanternLight(Object& root, float voxel) {
  static const MaterialPtr glass = Material::Make({.name = "LanternGlass_Color_Material"});
  // Built with the `voxel` of the first call only; BuildProp passes the same value every time.
  static const MeshPtr pane = [voxel] {
    Model model;
    // The painted lamp is 4 voxels wide and begins at height 18. At 4.2 wide and from 17.9, the
    // glass stands 0.1 out on each side and hides it.
    model.Box({0, 17.9f * voxel, 0}, Vec3(4.2f * voxel), Paint(Color::Hex(0xFFE2A8)));
    return model.Finish();
  }();
  Object& part = root.AddChild("Glass");
  part.SetLayer(root.Layer());
  part.Add<MeshRenderer>(pane, glass);
  // Half way up the lamp, which reaches from 18 to 22.
  Object& bulb = part.AddChild("Light", {0, 20 * voxel, 0});
  bulb.SetLayer(Layers::Number("IgnoreRaycast"));
  auto& light = bulb.Add<Light>();
  light.color = Color::Hex(0xFFD98A);
  light.intensity = 0.8f;
  light.SetEnabled(false);
  bulb.Add<MyWorldPropLightObject>().light = light;
}

// `propID` has to lie in 1 to kPropCount, since it indexes the mesh cache directly. The layer is
// set before the extras, because the bench overrides it and the lantern's glass copies it.
void BuildProp(Object& root, int propID) {
  static std::array<MeshPtr, kPropCount> meshes;
  const float voxel = VornVoxelObject::kVoxelSize / VornLinkObject::kWorldScale;
  MeshPtr& mesh = meshes[propID - 1];
  if (!mesh) mesh = Mesh::Make(ToBuildingMesh(PropModel(propID), voxel));
  root.SetLayer(Layers::Number("VoxelObject"));
  root.Add<VornPropObject>();
  root.Add<MeshRenderer>(mesh, BuildingMaterial());
  if (propID == kBenchProp) AddBenchSeat(root);
  if (propID == kLanternProp) AddLanternLight(root, voxel);
}

}  // namespace

const MaterialPtr& BuildingMaterial() {
  static const MaterialPtr material =
      Material::Make({.name = "VoxelLoader Palette", .mainTexture = MakePaletteTexture(StandardPalette())});
  return material;
}

void RegisterVoxelTemplates() {
  Templates::Register(VornVoxelObject::kTemplate, BuildVoxelObject);
  Templates::Register(VornLinkObject::kTemplate, BuildLinkObject);
  Templates::Register(VornLinkObject::kGlbTemplate, BuildGlbLinkObject);
  for (int propID = 1; propID <= kPropCount; ++propID) {
    // The number is captured by value, because the builder runs after the loop variable is gone.
    Templates::Register(VornPropObject::kTemplateFolder + std::to_string(propID),
                        [propID](Object& root) { BuildProp(root, propID); });
  }
}

}  // namespace vorn
