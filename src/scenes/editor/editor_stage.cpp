/*
 * Builds the editor's world: cameras, sun, floor, grid, picking aids, a figure for scale and the
 * corner compass. `BuildEditorStage` creates the `VoxelEditor` early and fills its fields as each
 * object is made, so the editor is complete only when the function returns. Parts measured in
 * voxels hang under one scaled root. The compass stands far away on a layer that the main camera
 * skips and a second camera draws alone.
 */
#include "editor/cube_grid.h"
#include "editor/thumbnail_screenshot.h"
#include "editor/voxel_editor.h"
#include "platform/physics/collider.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/layers.h"
#include "player/main_player_legacy.h"
#include "scenes/editor/editor_parts.h"

namespace vorn {
namespace {

// World size of one voxel. The root carries it as its scale, so its children are placed in voxels:
// 50 voxels span 4 units.
constexpr float kVoxelScale = 0.08f;
constexpr Color kStage = Color::Hex(0xA9B4CA);
constexpr Color kFloor = Color::Hex(0xC8D0E0);
constexpr Color kGridLine = Color::Hex(0x5B6784, 0.85f);
constexpr float kGridLineAlpha = 0.6f;
constexpr Color kMarker = Color::Hex(0xFFFFFF, 0.9f);
constexpr Color kSelection = Color::Hex(0x4C6FFF, 0.25f);
constexpr int kGridTexels = 32;
constexpr Vec3 kCompassPlace{0, -500, 0};
constexpr float kAvatarScale = 2;

/// A square from (0, 0, 0) to (1, 0, 1), facing up.
MeshData FloorPlate() {
  MeshData plate;
  // The corner is at the origin, so scaling by (w, 1, d) makes the plate span 0 to w and 0 to d
  // without a move.
  plate.positions = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
  plate.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  plate.indices = {0, 1, 2, 0, 2, 3};
  plate.ComputeNormals();
  return plate;
}

/// One cell of the grid: a line along its left and bottom edges, so that the cells meet in a net. White, so that the
/// material's colour tints the lines and the frame alike.
TexturePtr GridTexture() {
  // The clear texels are white too: smoothing and mipmaps mix neighbouring texels, and dark ones
  // would leave a dark edge on the lines.
  Image cell(kGridTexels, kGridTexels, Color32(kWhite.WithAlpha(0)));
  for (int i = 0; i < kGridTexels; ++i) {
    // Lines are 2 of 32 texels wide, a sixteenth of a cell. Corner texels are written twice with
    // the same value, so they are no denser than the rest.
    for (int w = 0; w < 2; ++w) {
      cell.At(i, w) = Color32(kWhite.WithAlpha(kGridLineAlpha));
      cell.At(w, i) = Color32(kWhite.WithAlpha(kGridLineAlpha));
    }
  }
  return Texture::Make(std::move(cell), {.smooth = true, .mipmaps = true, .repeat = true});
}

MeshRenderer& Solid(Object& parent, std::string name, MeshData mesh, MaterialPtr material, int layer) {
  Object& holder = parent.AddChild(std::move(name));
  holder.SetLayer(layer);
  auto& renderer = holder.Add<MeshRenderer>(Mesh::Make(std::move(mesh)), std::move(material));
  renderer.SetCastsShadows(false);
  return renderer;
}

/// Three coloured arms round a ball, seen by a camera of its own in a corner of the screen.
void BuildCompass(VoxelEditor& editor, Camera& main) {
  const int layer = Layers::Number("Preview");
  Object& compass = Object::Create("Compass");
  compass.SetPosition(kCompassPlace);
  compass.SetLayer(layer);
  const std::pair<Vec3, Color> arms[] = {
      {{1, 0, 0}, Color::Hex(0xF0506E)}, {{0, 1, 0}, Color::Hex(0x22B573)}, {{0, 0, 1}, Color::Hex(0x4C6FFF)}};
  for (const auto& [axis, color] : arms) {
    MeshData arm = MeshData::Cube();
    // For x the scale is (1, 0.12, 0.12) and the shift 0.5, which turns the unit cube into a thin
    // bar from 0 to 1 along the axis.
    for (Vec3& p : arm.positions) p = p * (Vec3(0.12f) + axis * 0.88f) + axis * 0.5f;
    Solid(compass, "Arm", std::move(arm), Material::Make({.shading = Shading::Unlit, .color = color}), layer);
  }
  MeshData ball = MeshData::Sphere();
  for (Vec3& p : ball.positions) p *= 0.35f;
  Solid(compass, "Ball", std::move(ball), Material::Make({.shading = Shading::Unlit, .color = kWhite}), layer);
  Object& grip = compass.AddChild("Grip");
  grip.SetLayer(layer);
  // A radius of 1.2 takes in the arms, which are 1 long. The editor gets the object, switched off,
  // and not the collider.
  grip.Add<SphereCollider>(1.2f);
  grip.SetActive(false);
  editor.m_CompassCollider = grip;

  Object& eye = Object::Create("Compass Camera");
  auto& camera = eye.Add<Camera>();
  camera.cullingMask = Layers::Mask("Preview");
  camera.background = Camera::Background::Color;
  camera.backgroundColor = Color::Hex(0x97A3BC);
  // One above the main camera, so the compass is drawn over the finished scene.
  camera.depth = main.depth + 1;
  camera.useEnvironment = false;
  camera.fieldOfView = 30;
  camera.nearClip = 0.1f;
  camera.farClip = 20;
  editor.m_CanvasCamera = camera;
}

}  // namespace

VoxelEditor& BuildEditorStage() {
  Environment& air = Environment::Current();
  // Fog begins at 1000 while the main camera draws only to 200, so nothing in its view is fogged.
  air.fogStart = 1000;
  air.fogEnd = 2000;
  air.bloom = 0;

  Object& eye = Object::Create("Main Camera");
  eye.tag = Camera::kMainTag;
  auto& camera = eye.Add<Camera>();
  camera.fieldOfView = 60;
  camera.nearClip = 0.1f;
  camera.farClip = 200;
  camera.background = Camera::Background::Color;
  camera.backgroundColor = kStage;
  camera.cullingMask = Layers::kAll & ~Layers::Mask("Preview");

  auto& sun = Object::Create("Sun").Add<Light>();
  sun.kind = Light::Kind::Sun;
  sun.color = Light::kDaylight;
  sun.intensity = 0.6f;
  sun.object.SetEulerAngles({55, -30, 0});

  Object& holder = Object::Create("VoxelEditor");
  VoxelEditor& editor = holder.Add<VoxelEditor>();
  editor.m_Camera = camera;
  // The 150-pixel compass stands this far from the right edge, so that all of it shows.
  editor.asdfasdf = 174;
  editor.m_Palette = {EditorPaletteImage(StandardPalette())};
  editor.m_Material = Material{.name = "VoxelLayer"};

  const int stageLayer = Layers::Number("Effects");
  Object& root = Object::Create("VoxelRoot");
  root.SetLocalScale(Vec3(kVoxelScale));
  editor.m_VoxelRoot = root;

  MeshRenderer& floor = Solid(root, "Bottom", FloorPlate(), Material::Make({.color = kFloor}), stageLayer);
  editor.m_Bottom = floor.object;
  MeshRenderer& grid =
      Solid(root, "CubeGrid", CubeGrid::Build(editor.m_Width, editor.m_Height, editor.m_Depth, 0.1f),
            Material::Make(
                {.shading = Shading::Grid, .blend = Blend::Alpha, .color = kGridLine, .mainTexture = GridTexture()}),
            stageLayer);
  editor.m_CubeGrid = grid.object.Add<CubeGrid>();

  MeshRenderer& marker =
      Solid(root, "PickPoint", MeshData::Quad(),
            Material::Make({.shading = Shading::Unlit, .blend = Blend::Alpha, .color = kMarker, .twoSided = true}),
            stageLayer);
  marker.object.SetActive(false);
  editor.m_PickPoint = marker.object;

  MeshData box = MeshData::Cube();
  // Moves the cube's corner to the origin, so that position and scale count whole voxels: at x = 2
  // with scale 4 it covers 2 to 6.
  for (Vec3& p : box.positions) p += Vec3(0.5f);
  MeshRenderer& volume =
      Solid(root, "SelectVolume", std::move(box),
            Material::Make({.shading = Shading::Unlit, .blend = Blend::Alpha, .color = kSelection, .twoSided = true}),
            stageLayer);
  volume.object.SetActive(false);
  editor.m_SelectVolume = volume.object;

  // A player at the size the building will have in the city, beside the box.
  if (const Ref<Object> avatar = Instantiate(MainPlayerLegacy::GetAvatarPathByType(CharacterTypes::eCnt))) {
    // Reached only if the avatar could be made; otherwise `m_Character` is left as it was. The
    // figure is not under the root, so its scale of 2 is not reduced by `kVoxelScale`.
    avatar->name = "Character";
    avatar->SetLocalPose({-5.5f, 0, 0}, Euler(0, 90, 0), Vec3(kAvatarScale));
    avatar->SetLayerOfTree(Layers::Number("IgnoreRaycast"));
    avatar->SetActive(false);
    editor.m_Character = avatar;
  }

  Object& pivot = Object::Create("ThumbnailPivot");
  auto& thumbnailCamera = pivot.Add<Camera>();
  thumbnailCamera.fieldOfView = 40;
  thumbnailCamera.farClip = 200;
  thumbnailCamera.backgroundColor = kStage;
  // Switched off so that it does not draw over the main view every frame.
  thumbnailCamera.SetEnabled(false);
  editor.thumbnailCameraPivot = pivot;
  editor.thumbnailScreenShot = pivot.Add<ThumbnailScreenshot>();

  BuildCompass(editor, camera);
  return editor;
}

}  // namespace vorn
