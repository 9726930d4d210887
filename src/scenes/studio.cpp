#include "scenes/studio.h"

#include <utility>

#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"

namespace vorn {
namespace {

/// The scene's cameras leave this layer out, so the studio and the scene never show in each other's pictures.
constexpr const char* kStudioLayer = "Preview";

}  // namespace

Image ShootStudio(Vec2i size, float fieldOfView, const std::function<void(Object& studio, Camera& camera)>& build) {
  const Environment sceneAir = std::exchange(Environment::Current(), {});
  Object& studio = Object::Create("Postcard");
  auto& sun = studio.AddChild("Sun").Add<Light>();
  sun.kind = Light::Kind::Sun;
  sun.color = Light::kDaylight;
  sun.intensity = Light::kDaylightIntensity;
  sun.shadows = Shadows::Soft;
  sun.object.SetEulerAngles(Light::kDaylightEuler);
  auto& camera = studio.AddChild("Camera").Add<Camera>();
  camera.SetEnabled(false);
  camera.fieldOfView = fieldOfView;
  camera.cullingMask = Layers::Mask(kStudioLayer);
  build(studio, camera);
  studio.SetLayerOfTree(Layers::Number(kStudioLayer));

  Image picture = camera.RenderToImage(size);
  studio.DestroyNow();
  Environment::Current() = sceneAir;
  return picture;
}

}  // namespace vorn
