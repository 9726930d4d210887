/*
 * Builds a small stage with camera, sun and lawn, and shows the cafe on it through a VoxelLoader.
 * The model is serialized first, so the loader gets it in stored form, not as a finished mesh.
 */
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/render/mesh.h"
#include "platform/scene/scenes.h"
#include "scenes/voxel/voxel_catalogue.h"
#include "scenes/voxel/voxel_models.h"
#include "voxel/voxel_loader.h"

namespace vorn {
namespace {

/// The viewer shows a voxel as a whole unit, so everything here is far larger than in a city.
void BuildStage() {
  Environment& air = Environment::Current();
  air.fogStart = 220;
  air.fogEnd = 900;

  Object& eye = Object::Create("Main Camera");
  eye.tag = Camera::kMainTag;
  eye.SetPosition({70, 50, -128});
  eye.LookAt({0, 24, 0});
  auto& camera = eye.Add<Camera>();
  camera.fieldOfView = 38;
  camera.nearClip = 1;
  camera.farClip = air.fogEnd;

  auto& sun = Object::Create("Sun").Add<Light>();
  sun.kind = Light::Kind::Sun;
  sun.color = Color::Hex(0xFFF1D6);
  sun.object.SetEulerAngles({42, 20, 0});

  Object& lawn = Object::Create("Lawn");
  // The lawn reaches 900 from the origin. The camera stands at z -128 and looks towards the
  // origin, so the far edge is 1028 away in z, beyond both the fog's end and the far clip.
  lawn.SetLocalPose({}, Euler(90, 0, 0), Vec3(2 * air.fogEnd));
  const MaterialPtr grass = Material::Make({.color = StandardPalette()[VoxelColor(Ramp::Grass)].ToColor()});
  lawn.Add<MeshRenderer>(Mesh::Make(MeshData::Quad()), grass).SetCastsShadows(false);
}

void BuildViewer() {
  BuildStage();
  OptimizedVoxelData cafe = CafeModel();
  // Has to be set before Serialize, which writes the record as it then stands.
  cafe.version = OptimizedVoxelData::kEmissionVersion;

  Object& shown = Object::Create("VoxelLoader");
  shown.Add<MeshRenderer>();
  shown.Add<MeshCollider>();
  auto& loader = shown.Add<VoxelLoader>();
  loader.m_Data = cafe.Serialize();
  loader.m_Material.emission = kWhite.Shaded(0.3f);
}

}  // namespace

void RegisterVoxelViewer() { Scenes::Register("VoxelLoader", BuildViewer); }

}  // namespace vorn
